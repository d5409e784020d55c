#pragma once
// A callback group of an SDK stand-in: subscribers in order, raised with the callback's
// arguments. Raised only on the main thread by the stand-ins that say so.
#include <functional>
#include <vector>

namespace eng {

template <class... Args>
class SdkEvent {
  public:
    using Fn = std::function<void(Args...)>;
    SdkEvent& operator+=(Fn fn) {
        subs_.push_back(std::move(fn));
        return *this;
    }
    void Raise(Args... args) const {
        auto snapshot = subs_;  // a subscriber may subscribe more
        for (auto& fn : snapshot) fn(args...);
    }
    size_t size() const { return subs_.size(); }
    void Clear() { subs_.clear(); }

  private:
    std::vector<Fn> subs_;
};

}  // namespace eng
