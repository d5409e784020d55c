/*
 * Compares panel and label with the current toast every LateUpdate and writes only on a
 * difference; the label keeps its last text once the panel is hidden.
 */
#include "platform/packages/ToastView.h"

#include "platform/packages/Toast.h"
#include "platform/ui/Text.h"

namespace eng {

void ToastView::LateUpdate() {
    const Toast::Message* m = Toast::Of(App()).current();
    if (GameObject* p = panel.Get(); p && p->activeSelf() != (m != nullptr)) p->SetActive(m);
    if (Text* t = label.Get(); t && m && t->text() != m->text) t->SetText(m->text);
}

}  // namespace eng
