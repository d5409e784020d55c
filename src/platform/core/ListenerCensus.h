#pragma once
// How many callbacks are subscribed, across the program, to event lists that live longer than
// any scene (the SDK stand-ins' events). A scene that subscribes and never lets go makes this
// grow with every visit; the scene manager's census (ENG_CENSUS) reports it.
#include <atomic>

namespace eng {

inline std::atomic<long>& LiveSubscriptions() {
    static std::atomic<long> count{0};
    return count;
}

}  // namespace eng
