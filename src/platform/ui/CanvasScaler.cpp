/*
 * Turns the scaler's settings and the current screen into one positive scale factor.
 * ComputeScaleFactor is a pure function of its arguments, and ScaleFactor feeds it the live screen
 * size and dpi. Both setters end in SetMatchWidthOrHeight, which clamps the blend and tells the
 * layout stamp that kept layouts are out of date.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/input/Screen.h"
#include "platform/ui/LayoutStamp.h"

namespace eng {
namespace {
constexpr float kMinScale = 1e-4f;
constexpr float kPointsPerInch = 96.0f;
}  // namespace

float CanvasScaler::ComputeScaleFactor(const Settings& s, Vec2 screen, float dpi) {
    float f = 1.0f;
    switch (s.mode) {
        case ScaleMode::ConstantPixelSize:
            f = s.scaleFactor;
            break;
        case ScaleMode::ConstantPhysicalSize:
            // An unknown dpi (0 or less) counts as 96 and gives 1; a dpi of 192 gives 2.
            f = (dpi > 0 ? dpi : kPointsPerInch) / kPointsPerInch;
            break;
        case ScaleMode::ScaleWithScreenSize: {
            Vec2 ref = s.referenceResolution;
            // Without positive sizes the ratios and their logarithms have no use, so the factor
            // stays 1.
            if (ref.x <= 0 || ref.y <= 0 || screen.x <= 0 || screen.y <= 0) break;
            float rw = screen.x / ref.x, rh = screen.y / ref.y;
            switch (s.screenMatchMode) {
                case ScreenMatchMode::Expand:
                    f = std::min(rw, rh);
                    break;
                case ScreenMatchMode::Shrink:
                    f = std::max(rw, rh);
                    break;
                case ScreenMatchMode::MatchWidthOrHeight: {
                    // Blending in log space makes 0.5 treat doubling and halving alike.
                    float m = Mathf::Clamp01(s.matchWidthOrHeight);
                    // For ratios 2 and 0.5 with m = 0.5 the logs 1 and -1 cancel, giving 1.
                    f = std::exp2(std::log2(rw) * (1 - m) + std::log2(rh) * m);
                    break;
                }
            }
            break;
        }
    }
    // NaN, infinity, zero and negative factors all become kMinScale, so callers can divide by the
    // result.
    return std::isfinite(f) && f > kMinScale ? f : kMinScale;
}

float CanvasScaler::ScaleFactor() const {
    Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return ComputeScaleFactor(settings_, screen, Screen::dpi());
}

void CanvasScaler::SetSettings(const Settings& s) {
    settings_ = s;
    SetMatchWidthOrHeight(s.matchWidthOrHeight);
}

// The scale factor places every widget of the canvas.
void CanvasScaler::SetMatchWidthOrHeight(float m) {
    settings_.matchWidthOrHeight = Mathf::Clamp01(m);
    LayoutStamp::NoteWidgetChange();
}

}  // namespace eng
