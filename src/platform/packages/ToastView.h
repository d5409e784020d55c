#pragma once
// Shows the application's current toast: its panel is active while a message is up and its
// label carries the text.
#include "platform/core/Component.h"

namespace eng {

class Text;

class ToastView : public Component {
  public:
    Ref<GameObject> panel;  ///< shown while a message is up; keep it a child of this object
    Ref<Text> label;

    void LateUpdate() override;
};

}  // namespace eng
