#pragma once
// Easing curves for tweens: map linear progress 0..1 to eased progress. Back and elastic
// curves overshoot outside 0..1 on purpose.
#include <cstdint>

namespace eng {

enum class Ease : uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Eased progress for linear progress `t` (clamped to 0..1); 0 maps to 0 and 1 to 1.
float ApplyEase(Ease ease, float t);

}  // namespace eng
