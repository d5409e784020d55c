#pragma once
// Questions a headless script driver and tests ask about what is on screen.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Rect.h"

namespace eng {

class Application;
class GameObject;

struct WidgetInfo {
    std::string name;           ///< object name
    std::string path;           ///< object names from the scene root, joined by '/'
    std::string kind;           ///< "Button", "Toggle", "Slider", "Text" or "Image"
    std::string text;           ///< WidgetText of the object
    Rect rect;                  ///< screen pixels
    bool interactable = false;  ///< a button, toggle or slider that would react to a click
};

/// Widgets shown now, in draw order (the last is on top): objects active in the hierarchy
/// under an enabled canvas, not faded out by canvas groups (alpha > 0), at least partly
/// inside the screen and their masks, carrying a button, toggle, slider, or an enabled text
/// or image (the first of these gives the kind).
std::vector<WidgetInfo> VisibleWidgets(Application& app);
/// The topmost visible widget whose object is named `objectName` (or whose path ends with
/// it, when it contains '/'); null when none is visible.
GameObject* FindVisibleWidget(Application& app, std::string_view objectName);
/// Clicks a visible button or toggle as a player would: false, with the reason in `error`
/// (when given), if it is not found, not visible, covered at its centre by another widget,
/// not interactable, or not a button or toggle.
bool ClickWidget(Application& app, std::string_view objectName, std::string* error);
/// The displayed text (markup removed) of the Text on `go`, else of its first Text child.
std::string WidgetText(GameObject& go);

/// The screen laid out once for several questions in a row, such as a bot's frame: the
/// answers of FindVisibleWidget and ClickWidget without a layout per question (and without
/// one per frame while the widgets stand still: the layout and the list of what is shown are
/// kept across frames, see CanvasLayout::Current). Nothing but its own clicks may change the
/// widgets while it is kept (a click may, so the next question looks again); keep it within
/// one call of one component, never across frames.
class ScreenSnapshot {
  public:
    explicit ScreenSnapshot(Application& app) : app_(app) {}
    ScreenSnapshot(const ScreenSnapshot&) = delete;
    ScreenSnapshot& operator=(const ScreenSnapshot&) = delete;

    /// As FindVisibleWidget.
    GameObject* Find(std::string_view objectName);
    /// As ClickWidget.
    bool Click(std::string_view objectName, std::string* error);

    /// What a player sees of a layout: the nodes of widgets, in draw order.
    struct Shown {
        GameObject* object;
        const LayoutNode* node;
        const char* kind;
    };
    struct ShownList {
        std::shared_ptr<const std::vector<LayoutNode>> nodes;
        std::vector<Shown> shown;  // points into *nodes
    };

  private:
    void LayOut();
    const Shown* Topmost(std::string_view name);

    Application& app_;
    std::shared_ptr<const ShownList> screen_;
};

}  // namespace eng
