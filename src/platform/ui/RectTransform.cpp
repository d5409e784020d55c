#include "platform/ui/RectTransform.h"

namespace eng {

void RectTransform::SetOffsetMin(Vec2 v) {
    placement_.SetOffsetMin(v);
}

}  // namespace eng
