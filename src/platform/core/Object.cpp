/*
 * Keeps the slot table behind object ids: constructing an Object claims a slot, its destructor
 * releases it, and Resolve reads the same slots through the view that Register refreshes.
 */
#include "platform/core/Object.h"

#include <cassert>

namespace eng {
namespace {
using Slot = ObjectRegistry::Slot;
struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used so a zero id is always null
    std::vector<uint32_t> freeList;
    size_t live = 0;
};
Table& table() {
    static Table t;
    return t;
}
}  // namespace

ObjectId ObjectRegistry::Register(Object* obj) {
    Table& t = table();
    uint32_t index;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
        // push_back may move the storage, so the view must follow it; reusing a freed slot changes
        // neither address nor count.
        slots_ = t.slots.data();
        count_ = static_cast<uint32_t>(t.slots.size());
    }
    t.slots[index].obj = obj;
    ++t.live;
    return ObjectId{index, t.slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
    Table& t = table();
    if (id.index == 0 || id.index >= t.slots.size()) return;
    Slot& s = t.slots[id.index];
    if (s.generation != id.generation || s.obj == nullptr) return;
    // The new generation makes old handles stale: after {5, 1} is released, slot 5 returns as {5,
    // 2}.
    s.obj = nullptr;
    // Skip generation 0 on wrap-around: it marks a null id.
    if (++s.generation == 0) s.generation = 1;
    t.freeList.push_back(id.index);
    --t.live;
}

size_t ObjectRegistry::LiveCount() {
    return table().live;
}

Object::Object() : id_(ObjectRegistry::Register(this)) {}
Object::~Object() {
    ObjectRegistry::Unregister(id_);
}

}  // namespace eng
