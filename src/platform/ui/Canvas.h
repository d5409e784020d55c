#pragma once
// Root of a tree of widgets drawn over the 3D view (screen-space overlay). A root canvas
// covers the whole screen; its size in canvas units is the screen size divided by the scale
// factor of its CanvasScaler (1 without one). Canvases draw in ascending sortingOrder, ties
// in the order they were enabled; within a canvas parents draw before children and siblings
// in order, so later drawn widgets are on top. A canvas under another canvas is drawn as
// part of its parent's tree; disabling any canvas hides its subtree.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/ui/LayoutStamp.h"

namespace eng {

class Application;

class Canvas : public Component {
  public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) {
        if (order == sortingOrder_) return;
        sortingOrder_ = order;
        LayoutStamp::NoteWidgetChange();
    }

    /// Screen pixels per canvas unit at the current screen size.
    float scaleFactor() const;
    /// True when no ancestor carries a Canvas.
    bool isRootCanvas() const;

    /// Enabled root canvases of `app`, in draw order. Valid until objects change.
    static std::vector<Canvas*> RootCanvasesInDrawOrder(Application& app);

    void OnEnable() override;
    void OnDisable() override;

  private:
    int sortingOrder_ = 0;
    uint64_t enableOrder_ = 0;
};

}  // namespace eng
