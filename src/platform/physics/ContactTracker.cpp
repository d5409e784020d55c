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

void ContactTracker::Changes::Clear() {
    entered.clear();
    stayed.clear();
    exited.clear();
}

void ContactTracker::Update(const std::vector<ContactPair>& found, Changes& out) {
    out.Clear();
    // Every key in the table is a current pair, stamped with the step that found it, so a
    // stamp equal to the new step can only come from this step (0 is never a step).
    if (++step_ == 0) step_ = 1;
    next_.clear();
    for (const ContactPair& p : found) {
        bool fresh = false;
        Slot& s = Claim(p.key, fresh);
        if (s.step == step_) continue;  // found twice this step
        s.step = step_;
        next_.push_back(p);
        (fresh ? out.entered : out.stayed).push_back(p);
    }
    for (const ContactPair& p : pairs_) {
        const Slot* s = FindSlot(p.key);
        if (s && s->step == step_) continue;
        out.exited.push_back(p);
        Erase(p.key);
    }
    pairs_.swap(next_);
}

std::vector<ContactPair> ContactTracker::RemoveAllWith(ObjectId id) {
    std::vector<ContactPair> removed;
    auto keep = std::stable_partition(pairs_.begin(), pairs_.end(),
                                      [&](const ContactPair& p) { return !p.key.Involves(id); });
    removed.assign(keep, pairs_.end());
    pairs_.erase(keep, pairs_.end());
    for (const ContactPair& p : removed) Erase(p.key);
    return removed;
}

size_t ContactTracker::Home(const PairKey& k) const {
    // Ids differ mostly in their high (index) bits: mix both words into the low bits.
    uint64_t h = k.lo * 0x9E3779B97F4A7C15ull + k.hi;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return static_cast<size_t>(h) & (slots_.size() - 1);
}

const ContactTracker::Slot* ContactTracker::FindSlot(const PairKey& k) const {
    if (slots_.empty()) return nullptr;
    const size_t mask = slots_.size() - 1;
    for (size_t i = Home(k);; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.step == 0) return nullptr;
        if (s.key == k) return &s;
    }
}

ContactTracker::Slot& ContactTracker::Claim(const PairKey& k, bool& fresh) {
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    const size_t mask = slots_.size() - 1;
    for (size_t i = Home(k);; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (s.step != 0 && s.key == k) {
            fresh = false;
            return s;
        }
        if (s.step == 0) {
            // Claimed slots must not read as empty: the caller stamps this one at once, and
            // until then it carries a stamp no current pair has.
            s.key = k;
            s.step = step_ - 1 == 0 ? ~0u : step_ - 1;
            ++used_;
            fresh = true;
            return s;
        }
    }
}

void ContactTracker::Erase(const PairKey& k) {
    if (slots_.empty()) return;
    const size_t mask = slots_.size() - 1;
    size_t i = Home(k);
    while (slots_[i].step != 0 && !(slots_[i].key == k)) i = (i + 1) & mask;
    if (slots_[i].step == 0) return;
    // Backward-shift deletion: pull later members of the probe run into the hole, so that
    // lookups never need tombstones.
    for (size_t j = (i + 1) & mask; slots_[j].step != 0; j = (j + 1) & mask) {
        size_t home = Home(slots_[j].key);
        // Move j into the hole at i unless j's home lies cyclically within (i, j].
        bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
        if (stays) continue;
        slots_[i] = slots_[j];
        i = j;
    }
    slots_[i] = Slot{};
    --used_;
}

void ContactTracker::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<size_t>(64, old.size() * 2), Slot{});
    used_ = 0;
    const size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (s.step == 0) continue;
        size_t i = Home(s.key);
        while (slots_[i].step != 0) i = (i + 1) & mask;
        slots_[i] = s;
        ++used_;
    }
}

}  // namespace eng
