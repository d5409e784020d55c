/*
 * Moves a due time forward one period per frame and returns the time left until it, or zero when
 * late.
 */
#include "platform/backend/sdl/FramePacer.h"

#include <algorithm>

namespace eng {

double FramePacer::WaitAfter(double now, int rate) {
    if (rate <= 0) {
        due_ = -1;
        return 0;
    }
    const double period = 1.0 / rate;
    due_ = due_ < 0 ? now : due_ + period;
    if (now - due_ > period) due_ = now;  // fell behind: no catching up
    return std::max(0.0, due_ - now);
}

}  // namespace eng
