/*
 * Derives a widget's visual state from the interactable switch, the canvas groups above it and two
 * pointer flags, and pushes the matching tint to its graphic. The state is not stored: callbacks
 * update the flags and call ApplyTint, which works it out again through CurrentTint and
 * currentSelectionState.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRoles.h"
#include "platform/ui/Graphic.h"

namespace eng {

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (const GameObject* g = &gameObject(); g; g = g->parentObject()) {
        bool stop = false;
        for (const auto& c : g->components()) {
            if (!ComponentRoles::Is(*c, ComponentRoles::kCanvasGroup)) continue;
            auto* cg = static_cast<const CanvasGroup*>(c.get());
            // Disabled groups and those about to be destroyed neither block interaction nor stop
            // the climb.
            if (!cg->enabled() || cg->IsDestroyPending()) continue;
            if (!cg->interactable()) return false;
            stop = stop || cg->ignoreParentGroups();
        }
        // Tested after the inner loop, so another group on the same object can still forbid
        // interaction.
        if (stop) break;
    }
    return true;
}

Graphic* Selectable::targetGraphic() const {
    return targetSet_ ? target_.Get() : GetComponent<Graphic>();
}

SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // A press dragged off the widget shows Normal, and Pressed again if the pointer comes back
    // before release.
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::CurrentTint() const {
    Color c = colors_.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            c = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors_.pressedColor;
            break;
        case SelectionState::Disabled:
            c = colors_.disabledColor;
            break;
    }
    float m = colors_.colorMultiplier;
    // The multiplier scales alpha too, and nothing is clamped here: 0.784 times 2 gives 1.568.
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::ApplyTint() {
    if (Graphic* g = targetGraphic()) g->SetTint(CurrentTint());
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    ApplyTint();
}

void Selectable::OnEnable() {
    ApplyTint();
}

void Selectable::OnDisable() {
    // Forget the pointer, or a widget disabled under it could still look hovered or pressed when
    // enabled again.
    pointerInside_ = false;
    pointerDown_ = false;
    ApplyTint();
}

void Selectable::LateUpdate() {
    ApplyTint();
}

}  // namespace eng
