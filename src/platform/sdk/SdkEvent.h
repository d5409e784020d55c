#pragma once
// A callback group of an SDK stand-in: subscribers in order, raised with the callback's
// arguments. Raised only on the main thread by the stand-ins that say so.
#include <functional>
#include <vector>

#include "platform/core/ListenerCensus.h"

namespace eng {

template <class... Args>
class SdkEvent {
  public:
    using Fn = std::function<void(Args...)>;
    SdkEvent() = default;
    SdkEvent(const SdkEvent& other) : subs_(other.subs_) { Count(static_cast<long>(subs_.size())); }
    SdkEvent& operator=(const SdkEvent& other) {
        if (this != &other) {
            Count(-static_cast<long>(subs_.size()));
            subs_ = other.subs_;
            Count(static_cast<long>(subs_.size()));
        }
        return *this;
    }
    ~SdkEvent() { Count(-static_cast<long>(subs_.size())); }

    SdkEvent& operator+=(Fn fn) {
        subs_.push_back(std::move(fn));
        Count(1);
        return *this;
    }
    void Raise(Args... args) const {
        auto snapshot = subs_;  // a subscriber may subscribe more
        for (auto& fn : snapshot) fn(args...);
    }
    size_t size() const { return subs_.size(); }
    void Clear() {
        Count(-static_cast<long>(subs_.size()));
        subs_.clear();
    }

  private:
    static void Count(long delta) { LiveSubscriptions() += delta; }
    std::vector<Fn> subs_;
};

}  // namespace eng
