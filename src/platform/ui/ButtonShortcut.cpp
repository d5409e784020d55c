#include "platform/ui/ButtonShortcut.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace eng {

void ButtonShortcut::Update() {
    clicked_ = false;
    if (key == Key::None || !Input::Get().GetKeyDown(key)) return;
    if (!whilePaused && App().time().timeScale <= 0) return;
    Button* button = GetComponent<Button>();
    // A button faded out to nothing (alpha 0) is not there for the player either.
    const CanvasGroup* group = GetComponentInParent<CanvasGroup>();
    const bool shown = !group || group->alpha() > 0;
    clicked_ = button && shown && button->Click();
}

}  // namespace eng
