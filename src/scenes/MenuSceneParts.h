#pragma once
// The builders of "MenuScene"'s parts, shared by MenuScene*.cpp: the 3D backdrop with the
// crocodile models and the three canvases. The crocodile-selection controller is made
// first; each builder fills its fields as it makes the widgets.
#include <string>

#include "platform/core/MathTypes.h"
#include "scenes/UiBuild.h"

class CharacterSelectionManager;
class MainMenuManager;

namespace eng {
class GameObject;
class LoadingScreen;
class Scene;
class Transform;
}  // namespace eng

namespace menuscene {

inline constexpr eng::Color kPanel{0.06f, 0.16f, 0.1f, 0.94f};
inline constexpr eng::Color kDim{0, 0, 0, 0.6f};
inline constexpr eng::Color kGold{1.0f, 0.82f, 0.25f, 1};
inline constexpr eng::Color kLeaf{0.55f, 0.9f, 0.35f, 1};
inline constexpr eng::Color kSky{0.35f, 0.75f, 1.0f, 1};
inline constexpr eng::Color kRed{0.95f, 0.35f, 0.3f, 1};
/// The main menu's column of buttons along the right edge, `slot` 0 the lowest (MORE, RATE,
/// then the reward screens): six fit under the top bar on a 20:9 phone.
inline ui::Place RightColumn(int slot) {
    return {ui::kBottomRight, {-190, 160 + 122 * static_cast<float>(slot)}, {300, 110}};
}
/// The width of the crocodile screen's column of actions along the right edge (play, buy,
/// try, customise) and the offset of its centre from that edge: room for "CUSTOMIZE" beside
/// its icon.
inline constexpr float kCrocActionWidth = 440;
inline constexpr float kCrocActionX = -300;
/// A modal panel's window: opaque, so nothing of the screen below shows through it.
inline constexpr eng::Color kWindow{0.06f, 0.16f, 0.1f, 1};
/// The dimmer under a modal window: the whole screen, darkened, and it takes every tap meant
/// for what is below.
inline constexpr eng::Color kBackdrop{0, 0, 0, 0.72f};

struct Modal {
    eng::GameObject& root;  ///< the backdrop, hidden: show it to open the panel
    eng::Transform& window;
};
/// A modal panel: a backdrop over the whole screen holding a centred window `size` reference
/// pixels big, with `title` at its top when there is one (room for a close button each side).
Modal ModalPanel(eng::Transform& parent, const std::string& name, eng::Vec2 size,
                 const std::string& title = "");

struct Build {
    eng::Scene& scene;
    CharacterSelectionManager& selection;
    eng::GameObject& loading;             ///< the loading screen's object
    MainMenuManager* mainMenu = nullptr;  ///< made by MainMenuCanvas
    /// An empty holder among the main menu's buttons, under its dialogs: buttons that later
    /// builders put in it are covered by the dialogs as the menu's own are.
    eng::GameObject* menuButtons = nullptr;
};

/// Ground, water, trees, light, the two cameras and one model per crocodile (all hidden).
void Environment(Build& b);
/// The main menu with its settings, privacy, quit, gift and daily-reward panels.
eng::GameObject& MainMenuCanvas(Build& b);
/// The mode panel and the two level lists.
eng::GameObject& LevelSelectionCanvas(Build& b);
/// The crocodile selection.
eng::GameObject& CrocodileCanvas(Build& b);
/// The accessory customisation on the crocodile canvas, and the accessories on the models.
void Accessories(Build& b, eng::GameObject& crocodileCanvas);
/// The crocodile canvas's messages (no coins, bought, ready to try), over all of its widgets.
void CrocodileMessages(Build& b, eng::GameObject& crocodileCanvas);
/// The promotion popup and the more-apps list, with the buttons that open them, on the main
/// menu's canvas.
void PromoViews(Build& b, eng::GameObject& menuCanvas);
/// The spin wheel, lottery, achievements, coin store and rating on the main menu's canvas,
/// with the row of buttons that opens them.
void RewardScreens(Build& b, eng::GameObject& menuCanvas);
/// The star rating and its review panel (both hidden) under `canvas`; returns the rating's
/// panel. The play scene's level-complete panel offers the same rating.
eng::GameObject& RatingScreen(eng::Transform& canvas);

}  // namespace menuscene
