#pragma once
// The set of touching collider pairs from one step to the next, and what changed. Pairs are
// named by the colliders' ids, so rebuilding Bullet objects never looks like a new contact.
#include <cstdint>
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
        void Clear();
    };
    /// Replaces the current pairs with `found` (duplicates allowed) and puts the difference in
    /// `out` (cleared first). Once the lists have grown to a scene's pair count, a step
    /// allocates nothing.
    void Update(const std::vector<ContactPair>& found, Changes& out);
    bool Contains(const PairKey& k) const { return FindSlot(k) != nullptr; }
    /// Drops every pair that involves `id` and returns them (for exits on removal).
    std::vector<ContactPair> RemoveAllWith(ObjectId id);
    size_t size() const { return pairs_.size(); }

  private:
    // The current pairs' keys in an open-addressed table (linear probing), each with the last
    // step that found it; kept between steps instead of being rebuilt.
    struct Slot {
        PairKey key;
        uint32_t step = 0;  ///< 0: empty
    };
    const Slot* FindSlot(const PairKey& k) const;
    /// The key's slot, claimed (step 0 until the caller stamps it) when it was not there.
    Slot& Claim(const PairKey& k, bool& fresh);
    void Erase(const PairKey& k);
    void Grow();
    size_t Home(const PairKey& k) const;

    std::vector<ContactPair> pairs_;  // in discovery order, so callbacks come in a stable order
    std::vector<ContactPair> next_;   // the next step's list while it is being built
    std::vector<Slot> slots_;         // a power of two long, at most half full
    size_t used_ = 0;
    uint32_t step_ = 0;
};

}  // namespace eng
