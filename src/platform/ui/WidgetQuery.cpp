/*
 * Finds, lists and clicks widgets by what a player could see and reach. EachShown reduces a canvas
 * layout to its visible nodes of a known kind, and ScreenSnapshot searches that list by name and
 * checks a click against the same layout. The list is kept in the application, so several
 * snapshots can share it while the layout stays the same. FindVisibleWidget and ClickWidget each
 * make a snapshot for one question, while VisibleWidgets builds a layout of its own.
 */
#include "platform/ui/WidgetQuery.h"

#include <fmt/format.h>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace eng {
namespace {

// The order decides: a button that also carries an image is a "Button". Null means the object is
// not listed as a widget.
const char* KindOf(const GameObject& go) {
    if (go.GetComponent<Button>()) return "Button";
    if (go.GetComponent<Toggle>()) return "Toggle";
    if (go.GetComponent<Slider>()) return "Slider";
    if (auto* t = go.GetComponent<Text>(); t && t->enabled()) return "Text";
    if (auto* i = go.GetComponent<Image>(); i && i->enabled()) return "Image";
    return nullptr;
}

// Calls `visit(object, node, kind)` for every node a player sees, in draw order.
template <class Visit>
void EachShown(const std::vector<LayoutNode>& nodes, Visit visit) {
    for (const LayoutNode& n : nodes) {
        GameObject* go = n.object.Get();
        // Skips objects that are gone, fully faded, or wholly outside their clip rectangle.
        if (!go || n.alpha <= 0 || !n.rect.Overlaps(n.clip)) continue;
        if (const char* kind = KindOf(*go)) visit(*go, n, kind);
    }
}

std::string PathOf(const GameObject& go) {
    std::string path = go.name();
    for (const GameObject* p = go.parentObject(); p; p = p->parentObject())
        path = p->name() + "/" + path;
    return path;
}

// A name without '/' must equal the object name. With '/', it must match whole trailing parts of
// the path: "Menu/Play" matches "Canvas/Menu/Play" but not "Canvas/MainMenu/Play", where the
// character before the match is not '/'.
bool Matches(const GameObject& go, std::string_view name) {
    if (name.find('/') == std::string_view::npos) return go.name() == name;
    std::string path = PathOf(go);
    return path == name || (path.size() > name.size() && path.ends_with(name) &&
                            path[path.size() - name.size() - 1] == '/');
}

bool ExistsAnywhere(Application& app, std::string_view name) {
    for (Scene* s : app.scenes().loadedScenes())
        for (const auto& go : s->objects())
            if (!go->IsDestroyPending() && Matches(*go, name)) return true;
    return false;
}

// False for a plain text or image, which has no Selectable.
bool Interactable(const GameObject& go) {
    auto* s = go.GetComponent<Selectable>();
    return s && s->IsActive() && s->IsInteractable();
}

// Returns false so that a caller can store the reason and return in one statement; a null error
// drops the reason.
bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

}  // namespace

std::vector<WidgetInfo> VisibleWidgets(Application& app) {
    std::vector<LayoutNode> nodes = CanvasLayout::Build(app);
    std::vector<WidgetInfo> out;
    EachShown(nodes, [&](GameObject& go, const LayoutNode& n, const char* kind) {
        out.push_back({go.name(), PathOf(go), kind, WidgetText(go), n.rect, Interactable(go)});
    });
    return out;
}

GameObject* FindVisibleWidget(Application& app, std::string_view objectName) {
    return ScreenSnapshot(app).Find(objectName);
}

bool ClickWidget(Application& app, std::string_view name, std::string* error) {
    return ScreenSnapshot(app).Click(name, error);
}

namespace {
// The list of the last layout, kept with it: its object pointers hold while the layout does.
struct KeptShownList {
    std::shared_ptr<const ScreenSnapshot::ShownList> list;
};
}  // namespace

void ScreenSnapshot::LayOut() {
    std::shared_ptr<const std::vector<LayoutNode>> nodes = CanvasLayout::Current(app_);
    auto& kept = app_.Global<KeptShownList>().list;
    // The list is rebuilt only when the layout is another object. Since the list shares ownership
    // of its nodes, their address cannot be reused by a new layout while the list is kept, and
    // comparing pointers is enough.
    if (!kept || kept->nodes != nodes) {
        auto list = std::make_shared<ShownList>();
        list->nodes = nodes;
        EachShown(*nodes, [&](GameObject& go, const LayoutNode& n, const char* kind) {
            list->shown.push_back({&go, &n, kind});
        });
        kept = std::move(list);
    }
    // Sharing ownership keeps the nodes in use here alive even if another snapshot replaces the
    // kept list.
    screen_ = kept;
}

const ScreenSnapshot::Shown* ScreenSnapshot::Topmost(std::string_view name) {
    if (!screen_) LayOut();
    const std::vector<Shown>& shown = screen_->shown;
    // Goes backwards through the draw order, so of several matches the one drawn last, on top,
    // wins.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (Matches(*it->object, name)) return &*it;
    return nullptr;
}

GameObject* ScreenSnapshot::Find(std::string_view objectName) {
    const Shown* s = Topmost(objectName);
    return s ? s->object : nullptr;
}

bool ScreenSnapshot::Click(std::string_view name, std::string* error) {
    const Shown* s = Topmost(name);
    if (!s) {
        // Only a caller that reads the reason pays for the search of every object.
        if (!error) return false;
        return Fail(error, ExistsAnywhere(app_, name)
                               ? fmt::format("widget '{}' is not visible", name)
                               : fmt::format("no widget named '{}'", name));
    }
    GameObject& go = *s->object;
    auto* button = go.GetComponent<Button>();
    auto* toggle = go.GetComponent<Toggle>();
    if (!button && !toggle)
        return Fail(error,
                    fmt::format("widget '{}' is a {}, not a button or toggle", name, s->kind));
    if (!Interactable(go)) return Fail(error, fmt::format("widget '{}' is not interactable", name));
    // A player's tap at the middle of what is visible of it must reach it.
    Vec2 centre = s->node->rect.Intersect(s->node->clip).center();
    // Only the visible part counts: a button spanning 0 to 100 but clipped at 40 is tapped at 20.
    // The node hit may belong to another object, so the test below compares the object that
    // handles the click, not the one hit.
    const LayoutNode* hit = CanvasLayout::Raycast(*screen_->nodes, centre);
    GameObject* receiver =
        hit ? ExecuteEvents::GetHandler<IPointerClickHandler>(hit->object.Get()) : nullptr;
    if (receiver != &go) {
        if (!hit) return Fail(error, fmt::format("widget '{}' does not catch the pointer", name));
        return Fail(
            error, fmt::format("widget '{}' is covered by '{}'", name, PathOf(*hit->object.Get())));
    }
    // What the click sets off may change the screen.
    screen_.reset();
    // From here on s must not be read, as it points into the list just released; button and toggle
    // were fetched before. An object with both is clicked as a button.
    return button ? button->Click() : toggle->Click();
}

// A Text on the object itself wins over one on a child, and with neither the result is empty.
std::string WidgetText(GameObject& go) {
    if (auto* t = go.GetComponent<Text>()) return t->DisplayedText();
    if (auto* t = go.GetComponentInChildren<Text>(!go.activeInHierarchy()))
        return t->DisplayedText();
    return {};
}

}  // namespace eng
