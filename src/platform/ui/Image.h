#pragma once
// A sprite drawn in its rectangle: whole, nine-sliced or partly filled (bars, radial timers).
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"

namespace eng {

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    /// Radial360: 0 bottom, 1 right, 2 top, 3 left (where the fill starts).
    using FillOrigin = int;

    Image() = default;
    explicit Image(std::string sprite) : sprite_(std::move(sprite)) {}

    /// Name of the sprite the renderer looks up; empty draws a plain rectangle.
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0..1 (NaN reads as 0).
    void SetFillAmount(float amount);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin o) { fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) { fillClockwise_ = on; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    /// Pixel size of the sprite, when known (needed by preserveAspect); 0 when unknown.
    Vec2 spriteSize() const { return spriteSize_; }
    void SetSpriteSize(Vec2 s) { spriteSize_ = s; }

    /// Where the sprite is drawn inside `rect`: the largest centred rectangle of the
    /// sprite's aspect when preserveAspect is on and the size is known, else `rect`.
    Rect DrawRect(const Rect& rect) const;
    /// The part of `rect` covered by a horizontal or vertical fill (all of it otherwise;
    /// radial fills are cut by the renderer from fillAmount, fillOrigin, fillClockwise).
    Rect FilledRect(const Rect& rect) const;
    /// Largest rectangle of aspect `widthOverHeight` centred in `rect`.
    static Rect FitAspect(const Rect& rect, float widthOverHeight);

  private:
    std::string sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    Vec2 spriteSize_;
};

}  // namespace eng
