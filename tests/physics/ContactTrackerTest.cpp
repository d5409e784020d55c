// The pair tracker keeps its keys in a table between steps (no rebuild per step): whatever the
// sequence of steps and removals, it must report what a plain set of the previous pairs would.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "platform/physics/ContactTracker.h"

namespace {

using eng::ContactPair;
using eng::ContactTracker;
using eng::ObjectId;
using eng::PairKey;

// Ids as the registry hands them out: small generations, indices that differ.
ObjectId Id(uint32_t index) {
    return ObjectId{index * 7 + 3, 1 + index % 2};
}

using Pair = std::pair<uint32_t, uint32_t>;

ContactPair Make(Pair p) {
    ContactPair c;
    c.key = PairKey::Of(Id(p.first), Id(p.second));
    return c;
}

std::vector<PairKey> Keys(const std::vector<ContactPair>& list) {
    std::vector<PairKey> out;
    for (const ContactPair& c : list) out.push_back(c.key);
    return out;
}

struct Model {
    std::vector<PairKey> current;  // in discovery order
    std::set<std::pair<uint64_t, uint64_t>> members;
    bool Has(const PairKey& k) const { return members.count({k.lo, k.hi}) != 0; }
    void Set(std::vector<PairKey> keys) {
        current = std::move(keys);
        members.clear();
        for (const PairKey& k : current) members.insert({k.lo, k.hi});
    }
};

TEST(ContactTracker, ReportsWhatASetOfThePreviousPairsWouldOverManySteps) {
    constexpr uint32_t kColliders = 48;
    std::mt19937 rnd(7);
    ContactTracker tracker;
    ContactTracker::Changes out;
    Model model;
    std::vector<Pair> all;
    for (uint32_t a = 0; a < kColliders; ++a)
        for (uint32_t b = a + 1; b < kColliders; ++b) all.push_back({a, b});

    for (int step = 0; step < 400; ++step) {
        // Sizes swing from none to most pairs, so the table grows and empties again; some
        // pairs come twice, in either order of their colliders.
        size_t want = step % 50 == 49 ? 0 : rnd() % (step % 7 == 0 ? all.size() : 64);
        std::vector<ContactPair> found;
        for (size_t i = 0; i < want; ++i) {
            Pair p = all[rnd() % all.size()];
            if (rnd() % 2) std::swap(p.first, p.second);
            found.push_back(Make(p));
        }
        tracker.Update(found, out);

        std::vector<PairKey> entered, stayed, exited, next;
        std::set<std::pair<uint64_t, uint64_t>> seen;
        for (const ContactPair& c : found) {
            if (!seen.insert({c.key.lo, c.key.hi}).second) continue;
            next.push_back(c.key);
            (model.Has(c.key) ? stayed : entered).push_back(c.key);
        }
        for (const PairKey& k : model.current)
            if (!seen.count({k.lo, k.hi})) exited.push_back(k);
        model.Set(next);
        ASSERT_EQ(Keys(out.entered), entered) << "step " << step;
        ASSERT_EQ(Keys(out.stayed), stayed) << "step " << step;
        ASSERT_EQ(Keys(out.exited), exited) << "step " << step;

        if (step % 5 == 4) {
            // A collider leaves the world between steps.
            ObjectId gone = Id(rnd() % kColliders);
            std::vector<PairKey> removed = Keys(tracker.RemoveAllWith(gone));
            std::vector<PairKey> expected, kept;
            for (const PairKey& k : model.current)
                (k.Involves(gone) ? expected : kept).push_back(k);
            model.Set(kept);
            ASSERT_EQ(removed, expected) << "step " << step;
        }
        ASSERT_EQ(tracker.size(), model.current.size());
        for (const Pair& p : all)
            ASSERT_EQ(tracker.Contains(Make(p).key), model.Has(Make(p).key))
                << "step " << step << " pair " << p.first << "-" << p.second;
    }
}

}  // namespace
