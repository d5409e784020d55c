#pragma once
// Base of the widgets the pointer operates (buttons, toggles, sliders): the interactable
// switch and the colour tint of its target graphic by state, for the renderer.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/ui/PointerHandlers.h"

namespace eng {

class Graphic;

/// Tints multiplied into the target graphic's colour in each state.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    float colorMultiplier = 1;
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
  public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    /// interactable, and no enabled canvas group above forbids interaction.
    bool IsInteractable() const;
    /// Active in the hierarchy and enabled.
    bool IsActive() const { return isActiveAndEnabled(); }

    /// The graphic that shows the state; by default the first graphic on this object.
    Graphic* targetGraphic() const;
    const ColorBlock& colors() const { return colors_; }

    /// Disabled when not interactable, else pressed while a pointer that went down on it is
    /// held over it, highlighted while a pointer is over it.
    SelectionState currentSelectionState() const;
    /// The tint of the current state, times the colour multiplier.
    Color CurrentTint() const;

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    /// Catches changes of canvas groups above, which send no notice.
    void LateUpdate() override;

  protected:
    /// Pushes the current tint to the target graphic.
    void ApplyTint();

  private:
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool targetSet_ = false;
    Ref<Graphic> target_;
    ColorBlock colors_;
};

}  // namespace eng
