#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/physics/PhysicsProxy.h"

namespace eng {

PairKey PairKey::Of(ObjectId a, ObjectId b) {
    uint64_t ka = KeyOf(a), kb = KeyOf(b);
    return ka < kb ? PairKey{ka, kb} : PairKey{kb, ka};
}

bool PairKey::Involves(ObjectId id) const {
    uint64_t k = KeyOf(id);
    return lo == k || hi == k;
}

ContactTracker::Changes ContactTracker::Update(const std::vector<ContactPair>& found) {
    Changes out;
    std::vector<ContactPair> next;
    std::unordered_set<PairKey, PairKeyHash> nextKeys;
    next.reserve(found.size());
    nextKeys.reserve(found.size() * 2);
    for (const ContactPair& p : found) {
        if (!nextKeys.insert(p.key).second) continue;
        next.push_back(p);
        (keys_.count(p.key) ? out.stayed : out.entered).push_back(p);
    }
    for (const ContactPair& p : pairs_)
        if (!nextKeys.count(p.key)) out.exited.push_back(p);
    pairs_.swap(next);
    keys_.swap(nextKeys);
    return out;
}

std::vector<ContactPair> ContactTracker::RemoveAllWith(ObjectId id) {
    std::vector<ContactPair> removed;
    auto keep = std::stable_partition(pairs_.begin(), pairs_.end(),
                                      [&](const ContactPair& p) { return !p.key.Involves(id); });
    removed.assign(keep, pairs_.end());
    pairs_.erase(keep, pairs_.end());
    for (const ContactPair& p : removed) keys_.erase(p.key);
    return removed;
}

}  // namespace eng
