#include "platform/ui/RectTransform.h"

namespace eng {

void RectTransform::SetOffsetMin(Vec2 v) {
    placement_.SetOffsetMin(v);
}

void RectTransform::SetOffsetMax(Vec2 v) {
    placement_.SetOffsetMax(v);
}

}  // namespace eng
