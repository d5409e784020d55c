/*
 * Lays out widget trees by walking down from each root canvas, turning every object's anchors,
 * scale, canvas groups and mask into one LayoutNode. A child's node starts as a copy of its
 * parent's, so mapping, clip, alpha and flags flow downwards and each step only narrows or
 * replaces them. Build walks whole trees in draw order, Current keeps that result per application
 * while the layout stamp stands still, and Resolve repeats the same steps along a single branch.
 * Raycast reads a finished list backwards, so it depends on the order in which Visit appends.
 */
#include "platform/ui/CanvasLayout.h"

#include <spdlog/spdlog.h>

#include <cstdlib>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRoles.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutStamp.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace eng {
namespace {

Rect ScreenRect() {
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// Folds one canvas group into the values inherited so far. With 0.5 inherited and a group alpha of
// 0.5, the node gets 0.25, or 0.5 if the group ignores its parents. That branch also discards
// groups applied earlier from the same object.
void ApplyGroup(const CanvasGroup& g, LayoutNode& n) {
    if (g.ignoreParentGroups()) {
        n.alpha = g.alpha();
        n.interactable = g.interactable();
        n.blocksRaycasts = g.blocksRaycasts();
    } else {
        n.alpha *= g.alpha();
        n.interactable = n.interactable && g.interactable();
        n.blocksRaycasts = n.blocksRaycasts && g.blocksRaycasts();
    }
}

// What layout needs from an object's components, found in one pass (this runs for every
// widget, twice a frame).
struct Parts {
    RectTransform* rect = nullptr;
    bool disabledCanvas = false;
    bool raycastTarget = false;
    bool mask = false;
    const CanvasGroup* groups[4] = {};
    int groupCount = 0;
};

Parts Inspect(const GameObject& go) {
    Parts p;
    const auto& cs = go.components();
    for (size_t i = 1; i < cs.size(); ++i) {  // 0 is the Transform
        Component* c = cs[i].get();
        uint8_t roles = ComponentRoles::Of(*c);
        // Components without a UI role are skipped here, and so are those already waiting for
        // destruction, which must not shape the new layout.
        if (!roles || c->IsDestroyPending()) continue;
        // static_cast is exact here: the roles come from dynamic_cast on this very type.
        if (roles & ComponentRoles::kRectTransform) {
            // The first RectTransform wins; later ones are ignored.
            if (!p.rect) p.rect = static_cast<RectTransform*>(c);
        } else if (roles & ComponentRoles::kGraphic) {
            auto* g = static_cast<Graphic*>(c);
            p.raycastTarget = p.raycastTarget || (g->enabled() && g->raycastTarget());
        } else if (roles & ComponentRoles::kCanvasGroup) {
            auto* cg = static_cast<CanvasGroup*>(c);
            if (cg->enabled() && p.groupCount < 4) p.groups[p.groupCount++] = cg;
        } else if (roles & ComponentRoles::kRectMask) {
            p.mask = p.mask || c->enabled();
        } else if (roles & ComponentRoles::kCanvas) {
            p.disabledCanvas = p.disabledCanvas || !c->enabled();
        }
    }
    return p;
}

// Needs mapping and localRect already set, and the parent's alpha, flags and clip still in `n`.
// The raycast flag is overwritten, not inherited. A mask cuts the object's own clip too, and
// children receive that smaller clip through the copy in ChildNode.
void Finish(GameObject& go, const Parts& parts, LayoutNode& n) {
    n.object = &go;
    n.rect = n.mapping.Apply(n.localRect);
    n.raycastTarget = parts.raycastTarget;
    for (int i = 0; i < parts.groupCount; ++i) ApplyGroup(*parts.groups[i], n);
    if (parts.mask) n.clip = n.clip.Intersect(n.rect);
}

// The canvas object itself covers the screen, in canvas units of its scale factor.
LayoutNode RootNode(Canvas& canvas) {
    LayoutNode n;
    float sf = canvas.scaleFactor();
    Rect screen = ScreenRect();
    n.canvas = &canvas;
    n.canvasOrder = canvas.sortingOrder();
    n.mapping = {{sf, sf}, {0, 0}};
    // With a scale factor of 2, a 1600 x 1200 screen is 800 x 600 canvas units. The division
    // relies on a scale factor that is not zero.
    n.localRect = {0, 0, screen.width / sf, screen.height / sf};
    n.clip = screen;
    Finish(canvas.gameObject(), Inspect(canvas.gameObject()), n);
    return n;
}

// Places `child` inside the node of its parent.
LayoutNode ChildNode(const LayoutNode& parent, GameObject& child, const Parts& parts) {
    // The copy is what hands down the root canvas, its order, the clip and the group values. An
    // object without a RectTransform also keeps its parent's mapping and rectangle.
    LayoutNode n = parent;
    n.depth = parent.depth + 1;
    if (parts.rect) {
        Vec3 s = child.transform().localScale();
        LocalRect lr = ResolveLocalRect(parts.rect->placement(), parent.localRect);
        n.mapping = parent.mapping.Child(lr.pivotPosition, {s.x, s.y});
        n.localRect = lr.rect;
    }
    Finish(child, parts, n);
    return n;
}

// Appends a parent before its children and siblings in list order, so what is drawn later comes
// later. `node` must not refer to an element of `out`, because the push_back calls may move the
// elements.
void Visit(GameObject& go, const LayoutNode& node, std::vector<LayoutNode>& out) {
    out.push_back(node);
    const std::vector<Transform*>& children = go.transform().children();
    // By index: the vector is the live child list, and nothing here changes it.
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject& child = children[i]->gameObject();
        if (!child.activeInHierarchy() || child.IsDestroyPending()) continue;
        Parts parts = Inspect(child);
        if (parts.disabledCanvas) continue;  // a disabled canvas hides its whole subtree
        Visit(child, ChildNode(node, child, parts), out);
    }
}

}  // namespace

namespace CanvasLayout {

std::vector<LayoutNode> Build(Application& app) {
    std::vector<LayoutNode> out;
    for (Canvas* c : Canvas::RootCanvasesInDrawOrder(app))
        Visit(c->gameObject(), RootNode(*c), out);
    return out;
}

namespace {
struct KeptLayout {
    std::shared_ptr<const std::vector<LayoutNode>> nodes;
    LayoutStamp stamp;
};

// A kept layout that differs from a fresh one means a change that did not reach the stamp:
// some setter of something layout reads forgot to note it.
bool StillHolds(const std::vector<LayoutNode>& kept, const std::vector<LayoutNode>& fresh) {
    // Equal lists leave here, so below there is a first difference, or one list is a prefix of the
    // other. With 5 kept and 7 fresh nodes whose first five match, `i` ends at 5 and the node
    // named is fresh[5]; with the sizes swapped it is kept[5].
    if (kept == fresh) return true;
    size_t i = 0;
    while (i < kept.size() && i < fresh.size() && kept[i] == fresh[i]) ++i;
    const LayoutNode& at = i < fresh.size() ? fresh[i] : kept[i];
    const GameObject* go = at.object.Get();
    spdlog::error(
        "layout: the kept layout differs from the screen from node {} on ('{}'); {} nodes kept, "
        "{} now",
        i, go ? go->name() : "?", kept.size(), fresh.size());
    return false;
}
}  // namespace

std::shared_ptr<const std::vector<LayoutNode>> Current(Application& app) {
    // Read once per process; changing the variable later has no effect.
    static const bool checking = std::getenv("ENG_CHECK_LAYOUT") != nullptr;
    KeptLayout& kept = app.Global<KeptLayout>();
    // Taken before Build, so a change noted during the build makes the next call lay out again.
    const LayoutStamp now = LayoutStamp::Now();
    if (kept.nodes && kept.stamp == now) {
        if (!checking) return kept.nodes;
        auto fresh = std::make_shared<const std::vector<LayoutNode>>(Build(app));
        if (StillHolds(*kept.nodes, *fresh)) return kept.nodes;
        // The stamp already equals `now`, so only the nodes are replaced. Callers holding the
        // former list keep it alive through their own pointer.
        kept.nodes = std::move(fresh);
        return kept.nodes;
    }
    kept.nodes = std::make_shared<const std::vector<LayoutNode>>(Build(app));
    kept.stamp = now;
    return kept.nodes;
}

// Unlike Visit, this does not stop at inactive objects or disabled canvases.
std::optional<LayoutNode> Resolve(GameObject& go) {
    std::vector<GameObject*> chain;  // go up to the outermost canvas
    size_t rootIndex = SIZE_MAX;
    for (GameObject* g = &go; g; g = g->parentObject()) {
        chain.push_back(g);
        // Overwritten at each canvas met on the way up, so the outermost one remains.
        if (g->GetComponent<Canvas>()) rootIndex = chain.size() - 1;
    }
    if (rootIndex == SIZE_MAX) return std::nullopt;
    LayoutNode n = RootNode(*chain[rootIndex]->GetComponent<Canvas>());
    // Runs from just below the canvas down to `go`. For the chain {button, panel, canvas}
    // rootIndex is 2, so the panel (1) is placed first, then the button (0). If `go` is the canvas
    // itself, the loop does not run.
    for (size_t i = rootIndex; i-- > 0;) n = ChildNode(n, *chain[i], Inspect(*chain[i]));
    return n;
}

// Scans from the last drawn node to the first. A point cut away by a mask misses, and a node that
// is destroyed or lets the pointer through leaves the hit to those beneath it.
const LayoutNode* Raycast(const std::vector<LayoutNode>& nodes, Vec2 p) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const LayoutNode& n = *it;
        if (n.raycastTarget && n.blocksRaycasts && n.rect.Contains(p) && n.clip.Contains(p) &&
            n.object)
            return &n;
    }
    return nullptr;
}

}  // namespace CanvasLayout

}  // namespace eng
