#pragma once
// Screen placement of the widget trees: one pass over the enabled root canvases gives every
// active object under them, in draw order, with its screen rectangle and what its canvas
// groups and masks make of it. It is kept across frames (Current) while nothing it is made
// from changes (LayoutStamp), as a menu or HUD that stands still needs no new layout.
//
// A renderer draws, for each node in order, each enabled Graphic on node.object, scissored
// to node.clip, in the colour graphic->DrawColor(node.alpha):
//   Image: its sprite in image->DrawRect(image->FilledRect(node.rect)) (radial fills from
//          fillAmount, fillOrigin and fillClockwise);
//   Text:  the runs of text->Layout(node.rect, node.mapping.scale.y).lines, each line's
//          origin being its top-left corner in screen pixels.
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectLayout.h"

namespace eng {

class Application;
class Canvas;
class GameObject;

struct LayoutNode {
    Ref<GameObject> object;
    Ref<Canvas> canvas;   ///< the root canvas it is drawn on
    int canvasOrder = 0;  ///< that canvas's sortingOrder
    Rect rect;            ///< screen pixels
    /// Screen pixels the object may draw in and be hit in: the screen cut by the masks above.
    Rect clip;
    RectMapping mapping;         ///< its local space (origin at its pivot) to screen pixels
    Rect localRect;              ///< its rectangle in its local space (canvas units)
    float alpha = 1;             ///< product of the canvas groups' alpha
    bool interactable = true;    ///< no canvas group above forbids interaction
    bool blocksRaycasts = true;  ///< no canvas group above lets the pointer through
    bool raycastTarget = false;  ///< has an enabled graphic that catches the pointer
    int depth = 0;               ///< 0 for the canvas object

    bool operator==(const LayoutNode&) const = default;
};

namespace CanvasLayout {

/// Every active object under the enabled root canvases, in draw order (drawn first first).
std::vector<LayoutNode> Build(Application& app);
/// Build's answer for `app`, laid out again only when LayoutStamp::Now() moved since the last
/// call. A holder may keep it while a later call lays out anew; its raw parts (object
/// pointers got from its refs) are good only while the stamp stays. With ENG_CHECK_LAYOUT set
/// in the environment, a kept layout is compared with a fresh one each time it is handed out
/// and a difference is logged as an error ("layout: the kept layout differs ...").
std::shared_ptr<const std::vector<LayoutNode>> Current(Application& app);
/// The placement of one object (active or not), walking up to its root canvas; nullopt when
/// it is not under a canvas.
std::optional<LayoutNode> Resolve(GameObject& go);
/// The topmost node whose graphic catches the pointer at `screen`, or null.
const LayoutNode* Raycast(const std::vector<LayoutNode>& nodes, Vec2 screen);

}  // namespace CanvasLayout

}  // namespace eng
