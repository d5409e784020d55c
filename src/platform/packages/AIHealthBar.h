#pragma once
// The health bar over an NPC (world-space widget data): a fill image and a canvas group.
// Show() puts it up with a fill; it stays `visibleSeconds` after the last hit, then fades out
// over `fadeSeconds` (game time).
#include "platform/core/Component.h"

namespace eng {

class CanvasGroup;
class Image;

class AIHealthBar : public Component {
  public:
    Ref<Image> fill;
    Ref<CanvasGroup> group;
    float visibleSeconds = 3.0f;
    float fadeSeconds = 0.5f;

    /// Shows the bar filled to `fraction` (0..1) and restarts its visible time.
    void Show(float fraction);
    /// Starts fading out now.
    void FadeOut();
    void Hide();
    /// Up (fully or fading).
    bool shown() const { return alpha_ > 0; }
    float alpha() const { return alpha_; }
    float fraction() const;

    void Awake() override;
    void Update() override;

  private:
    void SetAlpha(float a);
    float alpha_ = 0;
    float visibleLeft_ = 0;
    bool fading_ = false;
};

}  // namespace eng
