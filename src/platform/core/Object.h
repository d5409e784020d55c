#pragma once
// Base of every engine object that can be referenced across frames (game objects and
// components). Objects are reached through generation-checked ids so that a handle to a
// destroyed object reads as null and a recycled slot never resolves to a newer object.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 means "no object"
    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }

    /// True once Destroy was requested; the object is removed at the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

  private:
    friend class Application;
    ObjectId id_;
    bool destroyPending_ = false;
};

/// Process-wide table of live objects. Main thread only.
class ObjectRegistry {
  public:
    static ObjectId Register(Object* obj);
    static void Unregister(ObjectId id);
    /// The object, or nullptr when it was destroyed (or never existed). Inline: every handle
    /// read comes here, many thousand times a frame.
    static Object* Resolve(ObjectId id) {
        // A slot's generation is never 0, so a null id never matches.
        if (id.index >= count_) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.obj : nullptr;
    }
    static size_t LiveCount();

    struct Slot {
        Object* obj = nullptr;
        uint32_t generation = 1;
    };

  private:
    // A view of the table's slots (Object.cpp owns it), updated whenever it grows. Both are
    // constant-initialised, so handles read before any object exists resolve to null.
    static inline const Slot* slots_ = nullptr;
    static inline uint32_t count_ = 0;
};

}  // namespace eng
