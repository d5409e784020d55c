#pragma once
// Chooses the scale factor (screen pixels per canvas unit) of the canvas on its object.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace eng {

class CanvasScaler : public Component {
  public:
    enum class ScaleMode {
        ConstantPixelSize,     ///< the fixed scaleFactor
        ScaleWithScreenSize,   ///< the screen compared with the reference resolution
        ConstantPhysicalSize,  ///< one canvas unit is one point (1/96 inch) at the screen's dpi
    };
    enum class ScreenMatchMode {
        MatchWidthOrHeight,  ///< blend of the width and height ratios (logarithmic)
        Expand,              ///< the smaller ratio: the whole reference area stays visible
        Shrink,              ///< the larger ratio: the reference area fills the screen
    };
    struct Settings {
        ScaleMode mode = ScaleMode::ConstantPixelSize;
        float scaleFactor = 1.0f;
        Vec2 referenceResolution{800, 600};
        ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
        /// 0 matches the width, 1 the height, 0.5 the geometric mean of both ratios.
        float matchWidthOrHeight = 0.0f;
    };

    /// Scale factor for a screen of `screen` pixels at `dpi`; always > 0.
    static float ComputeScaleFactor(const Settings& s, Vec2 screen, float dpi);
    /// At the current screen size.
    float ScaleFactor() const;

    const Settings& settings() const { return settings_; }
    void SetSettings(const Settings& s);
    float scaleFactor() const { return settings_.scaleFactor; }
    Vec2 referenceResolution() const { return settings_.referenceResolution; }
    ScreenMatchMode screenMatchMode() const { return settings_.screenMatchMode; }
    float matchWidthOrHeight() const { return settings_.matchWidthOrHeight; }
    /// Clamped to 0..1.
    void SetMatchWidthOrHeight(float m);

  private:
    Settings settings_;
};

}  // namespace eng
