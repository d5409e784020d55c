#pragma once
// Fades and locks a subtree: alpha multiplies down the tree, interactable and blocksRaycasts
// are anded with the enabled groups above, unless ignoreParentGroups stops the inheritance.
// A group at alpha 0 that still blocks raycasts still catches the pointer.
#include "platform/core/Component.h"
#include "platform/ui/LayoutStamp.h"

namespace eng {

class CanvasGroup : public Component {
  public:
    float alpha() const { return alpha_; }
    /// Clamped to 0..1.
    void SetAlpha(float a);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { Change(interactable_, on); }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { Change(blocksRaycasts_, on); }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { Change(ignoreParentGroups_, on); }

  private:
    /// Every setter goes through here, so that a kept layout hears of a change.
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        LayoutStamp::NoteWidgetChange();
    }

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace eng
