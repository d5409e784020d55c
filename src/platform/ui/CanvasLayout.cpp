#include "platform/ui/CanvasLayout.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace eng {
namespace {

Rect ScreenRect() {
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void ApplyGroups(const GameObject& go, LayoutNode& n) {
    for (CanvasGroup* g : go.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        if (g->ignoreParentGroups()) {
            n.alpha = g->alpha();
            n.interactable = g->interactable();
            n.blocksRaycasts = g->blocksRaycasts();
        } else {
            n.alpha *= g->alpha();
            n.interactable = n.interactable && g->interactable();
            n.blocksRaycasts = n.blocksRaycasts && g->blocksRaycasts();
        }
    }
}

bool HasRaycastTarget(const GameObject& go) {
    for (Graphic* g : go.GetComponents<Graphic>())
        if (g->enabled() && g->raycastTarget()) return true;
    return false;
}

void Finish(GameObject& go, LayoutNode& n) {
    n.object = &go;
    n.rect = n.mapping.Apply(n.localRect);
    ApplyGroups(go, n);
    if (auto* m = go.GetComponent<RectMask2D>(); m && m->enabled())
        n.clip = n.clip.Intersect(n.rect);
    n.raycastTarget = HasRaycastTarget(go);
}

// The canvas object itself covers the screen, in canvas units of its scale factor.
LayoutNode RootNode(Canvas& canvas) {
    LayoutNode n;
    float sf = canvas.scaleFactor();
    Rect screen = ScreenRect();
    n.canvas = &canvas;
    n.canvasOrder = canvas.sortingOrder();
    n.mapping = {{sf, sf}, {0, 0}};
    n.localRect = {0, 0, screen.width / sf, screen.height / sf};
    n.clip = screen;
    Finish(canvas.gameObject(), n);
    return n;
}

// Places `child` inside the node of its parent.
LayoutNode ChildNode(const LayoutNode& parent, GameObject& child) {
    LayoutNode n = parent;
    n.depth = parent.depth + 1;
    if (auto* rt = child.GetComponent<RectTransform>()) {
        Vec3 s = child.transform().localScale();
        LocalRect lr = ResolveLocalRect(rt->spec(), parent.localRect);
        n.mapping = parent.mapping.Child(lr.pivotPosition, {s.x, s.y});
        n.localRect = lr.rect;
    }
    Finish(child, n);
    return n;
}

// A disabled canvas hides everything below it, nested ones included.
bool HiddenByCanvas(const GameObject& go) {
    auto* c = go.GetComponent<Canvas>();
    return c && !c->enabled();
}

void Visit(GameObject& go, const LayoutNode& node, std::vector<LayoutNode>& out) {
    out.push_back(node);
    for (GameObject* child : go.childObjects()) {
        if (!child->activeInHierarchy() || child->IsDestroyPending() || HiddenByCanvas(*child))
            continue;
        Visit(*child, ChildNode(node, *child), out);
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

std::optional<LayoutNode> Resolve(GameObject& go) {
    std::vector<GameObject*> chain;  // go up to the outermost canvas
    size_t rootIndex = SIZE_MAX;
    for (GameObject* g = &go; g; g = g->parentObject()) {
        chain.push_back(g);
        if (g->GetComponent<Canvas>()) rootIndex = chain.size() - 1;
    }
    if (rootIndex == SIZE_MAX) return std::nullopt;
    LayoutNode n = RootNode(*chain[rootIndex]->GetComponent<Canvas>());
    for (size_t i = rootIndex; i-- > 0;) n = ChildNode(n, *chain[i]);
    return n;
}

const LayoutNode* Raycast(const std::vector<LayoutNode>& nodes, Vec2 p) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const LayoutNode& n = *it;
        if (n.raycastTarget && n.blocksRaycasts && n.rect.Contains(p) && n.clip.Contains(p) &&
            n.object)
            return &n;
    }
    return nullptr;
}

bool ScreenPointToLocal(GameObject& go, Vec2 screen, Vec2* local) {
    std::optional<LayoutNode> n = Resolve(go);
    return n && n->mapping.Inverse(screen, local);
}

}  // namespace CanvasLayout

}  // namespace eng
