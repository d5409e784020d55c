#pragma once
// The set of touching collider pairs from one step to the next, and what changed. Pairs are
// named by the colliders' ids, so rebuilding Bullet objects never looks like a new contact.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace eng {

class Collider;

struct PairKey {
    uint64_t lo = 0, hi = 0;
    bool operator==(const PairKey&) const = default;
    /// The same key whichever collider comes first.
    static PairKey Of(ObjectId a, ObjectId b);
    bool Involves(ObjectId id) const;
};

struct PairKeyHash {
    size_t operator()(const PairKey& k) const {
        return static_cast<size_t>(k.lo * 0x9E3779B97F4A7C15ull ^ (k.hi + 0x632BE59BD9B4E019ull));
    }
};

class GameObject;

struct ContactPair {
    PairKey key;
    Ref<Collider> a, b;
    int data = -1;  ///< index into the caller's side table (collision details)
    /// The objects of the colliders' bodies, where those are other objects than the colliders'.
    Ref<GameObject> bodyOfA, bodyOfB;
};

class ContactTracker {
  public:
    struct Changes {
        std::vector<ContactPair> entered, stayed, exited;
    };
    /// Replaces the current pairs with `found` (duplicates allowed) and reports the difference.
    Changes Update(const std::vector<ContactPair>& found);
    bool Contains(const PairKey& k) const { return keys_.count(k) != 0; }
    /// Drops every pair that involves `id` and returns them (for exits on removal).
    std::vector<ContactPair> RemoveAllWith(ObjectId id);
    size_t size() const { return pairs_.size(); }

  private:
    std::vector<ContactPair> pairs_;  // in discovery order, so callbacks come in a stable order
    std::unordered_set<PairKey, PairKeyHash> keys_;
};

}  // namespace eng
