#pragma once
// A value between minValue and maxValue shown by a fill rectangle growing left to right, set
// by code or by pressing and dragging along it.
#include "platform/ui/Event.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace eng {

class Slider : public Selectable, public IDragHandler {
  public:
    /// Called with the new value whenever it changes (not by SetValueWithoutNotify).
    Event<float> onValueChanged;

    float value() const { return value_; }
    /// Clamped to minValue..maxValue, rounded when wholeNumbers.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    /// 0..1 between minValue and maxValue (0 when they are equal).
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    float minValue() const { return min_; }
    void SetMinValue(float v);
    float maxValue() const { return max_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);

    /// Stretched from the start of the bar to the value (a Filled image gets its fill
    /// amount instead); its parent is the area the pointer drags along.
    void SetFillRect(RectTransform* r);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEnable() override;

  private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void SetFromPointer(Vec2 screen);

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
    Ref<RectTransform> fillRect_;
};

}  // namespace eng
