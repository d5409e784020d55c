/*
 * Clamps alpha to 0..1 and turns NaN or infinity into 1.
 */
#include "platform/ui/CanvasGroup.h"

#include <cmath>

#include "platform/core/MathTypes.h"

namespace eng {

void CanvasGroup::SetAlpha(float a) {
    Change(alpha_, std::isfinite(a) ? Mathf::Clamp01(a) : 1.0f);
}

}  // namespace eng
