#pragma once
// A backdrop that fits its text: on the object of a panel image, it sizes the panel to the
// laid-out text (with `padding` around it) every LateUpdate, wrapping the text at `maxWidth`
// so a long line grows downwards instead of out of the screen. The text is a child stretched
// over the panel (inset by the padding). Sizes are canvas units.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace eng {

class Text;

class TextBackdrop : public Component {
  public:
    Ref<Text> text;
    Vec2 padding{28, 14};  ///< left/right, top/bottom
    float maxWidth = 900;  ///< of the backdrop, padding included
    float minWidth = 0;

    void LateUpdate() override;
    /// Sizes the backdrop now (LateUpdate does it every frame).
    void Fit();
};

}  // namespace eng
