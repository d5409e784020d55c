#pragma once
// A list of listeners called in the order they were added. Invoke runs over a snapshot: a
// listener added during Invoke is first called by the next Invoke, a listener removed during
// Invoke (by itself or another) is not called again, and the owner of the event may be
// destroyed by a listener without harm. A listener bound to an engine object is skipped
// once that object is destroyed.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Object.h"

namespace eng {

/// Identifies one added listener, for RemoveListener.
struct ListenerId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const ListenerId&) const = default;
};

template <class... Args>
class Event {
  public:
    using Fn = std::function<void(Args...)>;

    Event() = default;
    ~Event() { *alive_ = false; }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    ListenerId AddListener(Fn fn) { return Add(std::move(fn), ObjectId{}, {}); }
    /// `fn` is skipped once `owner` is destroyed.
    ListenerId AddListener(const Object* owner, Fn fn) {
        return Add(std::move(fn), owner ? owner->Id() : ObjectId{}, {});
    }
    /// Calls `(obj->*method)(args...)`; removable with the same pair, skipped once `obj` is
    /// destroyed.
    template <class C>
    ListenerId AddListener(C* obj, void (C::*method)(Args...)) {
        static_assert(std::is_base_of_v<Object, C>, "bind members of engine objects only");
        return Add([obj, method](Args... a) { (obj->*method)(a...); }, obj->Id(),
                   KeyOf(obj, method));
    }

    /// True when a listener was removed.
    bool RemoveListener(ListenerId id) {
        return RemoveWhere([&](const Entry& e) { return e.id == id.value; });
    }
    template <class C>
    bool RemoveListener(C* obj, void (C::*method)(Args...)) {
        std::string key = KeyOf(obj, method);
        return RemoveWhere([&](const Entry& e) { return e.key == key; });
    }
    void RemoveAllListeners() {
        RemoveWhere([](const Entry&) { return true; });
    }
    size_t listenerCount() const {
        size_t n = 0;
        for (const auto& e : entries_) n += e->removed ? 0 : 1;
        return n;
    }

    void Invoke(Args... args) {
        std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        std::shared_ptr<bool> alive = alive_;
        ++invoking_;
        for (const auto& e : snapshot) {
            if (e->removed) continue;
            if (!e->owner.IsNull() && !ObjectRegistry::Resolve(e->owner)) continue;
            e->fn(args...);
        }
        if (!*alive) return;  // a listener destroyed the event's owner
        if (--invoking_ == 0) Compact();
    }

  private:
    struct Entry {
        uint64_t id = 0;
        Fn fn;
        ObjectId owner;
        std::string key;  // object and member, for removal by the same pair
        bool removed = false;
    };

    template <class C>
    static std::string KeyOf(C* obj, void (C::*method)(Args...)) {
        std::string key(sizeof(obj) + sizeof(method), '\0');
        std::memcpy(key.data(), &obj, sizeof(obj));
        std::memcpy(key.data() + sizeof(obj), &method, sizeof(method));
        return key;
    }
    ListenerId Add(Fn fn, ObjectId owner, std::string key) {
        auto e = std::make_shared<Entry>();
        e->id = ++lastId_;
        e->fn = std::move(fn);
        e->owner = owner;
        e->key = std::move(key);
        entries_.push_back(std::move(e));
        return ListenerId{lastId_};
    }
    template <class Pred>
    bool RemoveWhere(Pred pred) {
        bool any = false;
        for (auto& e : entries_)
            if (!e->removed && pred(*e)) {
                // The function stays: it may be the one running now. The snapshot of a
                // running Invoke keeps the entry alive until that Invoke ends.
                e->removed = true;
                any = true;
            }
        if (invoking_ == 0) Compact();
        return any;
    }
    void Compact() {
        std::erase_if(entries_, [](const auto& e) { return e->removed; });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    uint64_t lastId_ = 0;
    int invoking_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace eng
