/*
 * Lets arrow keys, Return and Escape work the buttons and toggles on screen. Each query lays the
 * widgets out, and Collect reduces them to the controls a tap could reach; Move, Back and
 * EnsureFocus choose from that list. focused_ holds the chosen control and keyboardMode_ decides
 * whether its frame is shown. Update handles the keys, and LateUpdate then checks the focus again
 * and places the frame around it.
 */
#include "platform/ui/FocusNavigator.h"

#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

namespace eng {
namespace {

constexpr int kFrameSortingOrder = 90;  // above the screens, below loading overlays

// Holds raw pointers into the live scene, so a list of these serves one call and is not kept.
struct Candidate {
    Selectable* selectable;
    Rect rect;           // screen pixels, the widget's whole rectangle
    ScrollRect* scroll;  // the scroll view it sits in, if any
    bool backAction;
};

// Only buttons and toggles count, as these are the two kinds Press knows how to click.
bool Pressable(const GameObject& go) {
    auto* s = go.GetComponent<Selectable>();
    return s && s->IsActive() && s->IsInteractable() &&
           (go.GetComponent<Button>() || go.GetComponent<Toggle>());
}

// Starts at the parent, so a ScrollRect on the object itself does not count; the nearest one above
// wins.
ScrollRect* EnclosingScroll(GameObject& go) {
    for (GameObject* p = go.parentObject(); p; p = p->parentObject())
        if (auto* s = p->GetComponent<ScrollRect>()) return s;
    return nullptr;
}

const LayoutNode* NodeOf(const std::vector<LayoutNode>& nodes, const GameObject* go) {
    for (const LayoutNode& n : nodes)
        if (n.object.Get() == go) return &n;
    return nullptr;
}

// A tap at `point` would reach `go` (or, for a scroll view, something inside it).
bool Reaches(const std::vector<LayoutNode>& nodes, Vec2 point, GameObject& go, bool inside) {
    const LayoutNode* hit = CanvasLayout::Raycast(nodes, point);
    GameObject* h = hit ? hit->object.Get() : nullptr;
    if (!h) return false;
    // The hit is often a child, such as a label on a button, so the click handler is looked up
    // from there. Something lying over the control leads to another handler, or none, and the
    // control counts as out of reach.
    if (!inside) return ExecuteEvents::GetHandler<IPointerClickHandler>(h) == &go;
    for (GameObject* p = h; p; p = p->parentObject())
        if (p == &go) return true;
    return false;
}

// Keeps draw order, which Back relies on to find the topmost entry.
std::vector<Candidate> Collect(const std::vector<LayoutNode>& nodes) {
    std::vector<Candidate> out;
    for (const LayoutNode& n : nodes) {
        GameObject* go = n.object.Get();
        if (!go || n.alpha <= 0 || !n.interactable || !Pressable(*go)) continue;
        ScrollRect* scroll = EnclosingScroll(*go);
        bool reachable = false;
        if (n.rect.Overlaps(n.clip)) {
            // Tests the middle of the visible part. A control spanning x 0 to 100 but clipped at
            // 40 is probed at x = 20.
            reachable = Reaches(nodes, n.rect.Intersect(n.clip).center(), *go, false);
        } else if (scroll) {
            // Out of sight inside a scroll view: reachable when the view itself is.
            const LayoutNode* view = NodeOf(nodes, &scroll->gameObject());
            reachable = view && view->rect.Overlaps(view->clip) &&
                        Reaches(nodes, view->rect.Intersect(view->clip).center(),
                                scroll->gameObject(), true);
        }
        if (reachable)
            out.push_back({go->GetComponent<Selectable>(), n.rect, scroll,
                           go->GetComponent<BackAction>() != nullptr});
    }
    return out;
}

// Null means the control is gone, hidden, covered or not interactable, or that `s` is null;
// callers then choose a new focus.
const Candidate* Find(const std::vector<Candidate>& all, const Selectable* s) {
    for (const Candidate& c : all)
        if (c.selectable == s) return &c;
    return nullptr;
}

// The first focus of a screen: its largest control, which is its main action.
const Candidate* Largest(const std::vector<Candidate>& all) {
    const Candidate* best = nullptr;
    for (const Candidate& c : all)
        if (!best || c.rect.width * c.rect.height > best->rect.width * best->rect.height) best = &c;
    return best;
}

// Nearest in `dir`: distance along it plus twice the distance across it.
const Candidate* Nearest(const std::vector<Candidate>& all, const Candidate& from, Vec2 dir) {
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    Vec2 c = from.rect.center();
    for (const Candidate& o : all) {
        if (o.selectable == from.selectable) continue;
        Vec2 v = o.rect.center() - c;
        float along = v.x * dir.x + v.y * dir.y;
        // Drops controls behind or level with the current one; they are not in this direction.
        if (along <= 1.0f) continue;
        float across = std::fabs(v.x * dir.y - v.y * dir.x);
        // Moving right, a control offset by (100, 0) scores 100 and one offset by (60, 30) scores
        // 60 + 2 * 30 = 120, so the straight one wins although it is farther away.
        float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = &o;
        }
    }
    return best;
}

// Scrolls `c`'s scroll view so that it is centred where the content allows.
void ScrollIntoView(const std::vector<LayoutNode>& nodes, const Candidate& c) {
    if (!c.scroll) return;
    const LayoutNode* view = NodeOf(nodes, &c.scroll->gameObject());
    RectTransform* content = c.scroll->content();
    const LayoutNode* body = content ? NodeOf(nodes, &content->gameObject()) : nullptr;
    if (!view || !body) return;
    Rect v = view->rect, b = body->rect;
    Vec2 pos = c.scroll->normalizedPosition();
    // An axis whose content fits the view keeps its position, which also avoids dividing by zero.
    if (c.scroll->horizontal() && b.width > v.width)
        pos.x = std::clamp((c.rect.center().x - b.x - v.width * 0.5f) / (b.width - v.width), 0.0f,
                           1.0f);
    if (c.scroll->vertical() && b.height > v.height)
        pos.y = std::clamp((c.rect.center().y - b.y - v.height * 0.5f) / (b.height - v.height),
                           0.0f, 1.0f);
    c.scroll->SetNormalizedPosition(pos);
}

}  // namespace

void FocusNavigator::Awake() {
    GameObject* root = gameObject().scene().CreateObject("FocusFrame");
    root->AddComponent<RectTransform>(RectSpec::Stretch());
    root->AddComponent<Canvas>()->SetSortingOrder(kFrameSortingOrder);
    GameObject* frame = gameObject().scene().CreateObject("FocusFrameImage", &root->transform());
    frame->AddComponent<RectTransform>(RectSpec{{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto* image = frame->AddComponent<Image>("focus frame");
    image->SetColor({1.0f, 0.95f, 0.35f, 1});
    // The frame is drawn above the focused control. If it caught the pointer, it would take the
    // taps and make Reaches fail for that control.
    image->SetRaycastTarget(false);
    frame->SetActive(false);
    frame_ = frame;
    frameImage_ = image;
}

// Focusing a control also shows the frame; null clears the focus and hides it.
void FocusNavigator::Focus(Selectable* s) {
    focused_ = s;
    keyboardMode_ = s != nullptr;
}

bool FocusNavigator::Move(Vec2 direction) {
    std::vector<LayoutNode> nodes = CanvasLayout::Build(Application::Current());
    std::vector<Candidate> all = Collect(nodes);
    const Candidate* from = Find(all, focused_.Get());
    // Without a reachable focus the direction is ignored and the largest control is taken.
    const Candidate* to = from ? Nearest(all, *from, direction) : Largest(all);
    if (!to) return false;
    Focus(to->selectable);
    ScrollIntoView(nodes, *to);
    return true;
}

// Does not check whether the control is still reachable; Update calls EnsureFocus just before.
bool FocusNavigator::Press() {
    Selectable* s = focused_.Get();
    if (!s) return false;
    if (auto* b = s->GetComponent<Button>()) return b->Click();
    if (auto* t = s->GetComponent<Toggle>()) return t->Click();
    return false;
}

bool FocusNavigator::Back() {
    std::vector<LayoutNode> nodes = CanvasLayout::Build(Application::Current());
    std::vector<Candidate> all = Collect(nodes);
    // From the last drawn to the first, so a dialog's back action comes before that of the screen
    // beneath it.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->backAction) return it->selectable->GetComponent<Button>()->Click();
    return false;
}

// Leaves a focus that is still reachable alone. Otherwise it sets focused_ directly, not through
// Focus, so keyboardMode_ stays as it is even when no control is found.
void FocusNavigator::EnsureFocus() {
    std::vector<LayoutNode> nodes = CanvasLayout::Build(Application::Current());
    std::vector<Candidate> all = Collect(nodes);
    if (Find(all, focused_.Get())) return;
    const Candidate* first = Largest(all);
    focused_ = first ? first->selectable : nullptr;
}

void FocusNavigator::Update() {
    Input& in = Input::Get();
    // Using the mouse or a touch hides the frame but keeps focused_, so the next key can resume
    // there.
    if (in.GetMouseButtonDown(0) || in.touchCount() > 0) keyboardMode_ = false;
    struct Arrow {
        Key key;
        Vec2 dir;
    };
    static constexpr Arrow kArrows[] = {
        {Key::Up, {0, 1}}, {Key::Down, {0, -1}}, {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}};
    for (const Arrow& a : kArrows) {
        if (!in.GetKeyDown(a.key)) continue;
        // The first key shows the frame where it already is (or on the screen's main action).
        if (!keyboardMode_ || !focused_.Get()) {
            keyboardMode_ = true;
            EnsureFocus();
        } else {
            Move(a.dir);
        }
    }
    // Unlike the arrows, Return acts at once, even if the frame was hidden until now.
    if (in.GetKeyDown(Key::Return)) {
        keyboardMode_ = true;
        EnsureFocus();
        Press();
    }
    if (in.GetKeyDown(Key::Escape)) Back();
}

void FocusNavigator::LateUpdate() {
    GameObject* frame = frame_.Get();
    if (!frame) return;
    if (keyboardMode_) EnsureFocus();  // the screen may have changed under the focus
    Selectable* s = focused_.Get();
    std::optional<LayoutNode> node;
    // Resolved anew because a move or scroll in Update may have shifted the control since its
    // rectangle was collected.
    if (keyboardMode_ && s) node = CanvasLayout::Resolve(s->gameObject());
    frame->SetActive(node.has_value());
    if (!node) return;
    auto* rt = frame->GetComponent<RectTransform>();
    rt->SetAnchoredPosition(node->rect.center());
    // The margin is added on both sides: a control 100 wide with a margin of 4 gets a frame 108
    // wide.
    rt->SetSizeDelta({node->rect.width + 2 * margin, node->rect.height + 2 * margin});
}

}  // namespace eng
