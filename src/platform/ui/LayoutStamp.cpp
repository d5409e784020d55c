/*
 * Gathers the hierarchy, widget and screen values that Now() packs for comparing kept layouts.
 */
#include "platform/ui/LayoutStamp.h"

#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"

namespace eng {

LayoutStamp LayoutStamp::Now() {
    return {GameObject::hierarchyChanges(), widgetChanges_, Screen::width(), Screen::height(),
            Screen::dpi()};
}

}  // namespace eng
