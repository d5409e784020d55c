/*
 * Changes a widget's placement and counts each real change, so that kept layouts become stale.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/LayoutStamp.h"

namespace eng {

void RectTransform::SetOffsetMin(Vec2 v) {
    RectSpec s = placement_;
    s.SetOffsetMin(v);
    Place(s);
}

void RectTransform::Place(const RectSpec& s) {
    // Writing an equal placement every frame therefore costs no new layout.
    if (s == placement_) return;
    placement_ = s;
    LayoutStamp::NoteWidgetChange();
}

}  // namespace eng
