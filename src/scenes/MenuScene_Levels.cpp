// The level-selection canvas: the mode panel and the mission and destruction level lists.
#include <string>

#include "gameplay/LevelContent.h"
#include "menus/CharacterSelectionManager.h"
#include "menus/LevelLockingCheck.h"
#include "menus/LevelSelecionHandler.h"
#include "menus/MainMenuManager.h"
#include "menus/StoredChoices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/TutorialHands.h"
#include "scenes/UiBuild.h"

using eng::GameObject;
using eng::Transform;

namespace menuscene {
namespace {

// Side of a level tile. Together with kGap it gives a step of 280 from one tile to the next, used
// for both the tile positions and the width of the scrolled row.
constexpr float kTile = 230;
constexpr float kGap = 50;

// Puts the back action on a button's object, so that the back key works as a press of that button.
// Each screen marks the one button that leads out of it.
void MarkBack(eng::Button* b) {
    b->gameObject().AddComponent<eng::BackAction>();
}

// A mode tile: a big button with an icon, a title and a line of text.
eng::Button* ModeTile(Transform& p, const char* name, const char* icon, const char* title,
                      const char* line, float x, std::function<void()> onClick) {
    eng::Button* b = ui::Button(p, name, "", {ui::kCenter, {x, 0}, {400, 520}}, std::move(onClick));
    Transform& t = b->transform();
    // White leaves a picture's own colours as they are, while the dark brown tints the plain
    // icons. The choice hangs on the icon's name, so another coloured icon would need to be added
    // to this test.
    bool coloured = std::string(icon) == "coin";  // keeps its gold
    ui::Picture(t, std::string(name) + "Icon", icon, {ui::kTop, {0, -140}, {170, 170}},
                coloured ? eng::Color{1, 1, 1, 1} : eng::Color{0.2f, 0.12f, 0.03f, 1});
    ui::Label(t, std::string(name) + "Title", title, {ui::kCenter, {0, -40}, {380, 80}}, 52,
              {0.15f, 0.1f, 0.02f, 1});
    eng::Text* l = ui::Label(t, std::string(name) + "Line", line,
                             {ui::kBottom, {0, 90}, {360, 120}}, 30, {0.25f, 0.18f, 0.05f, 1});
    l->SetHorizontalOverflow(eng::HorizontalWrapMode::Wrap);
    return b;
}

// Lays out four tiles 440 apart, from -660 to 660; at 400 wide they leave 40 between them. Taps go
// to the level handler, except for the back button, which goes to the selection manager. The panel
// is returned hidden.
GameObject& ModesPanel(Transform& c, LevelSelecionHandler& h, CharacterSelectionManager& sel) {
    GameObject* modes =
        ui::Panel(c, "ModesPanel", {ui::kStretch, {0, 0}, {0, 0}}, {0, 0, 0, 0}, "");
    Transform& m = modes->transform();
    ui::Label(m, "ModesTitle", "CHOOSE A MODE", {ui::kTop, {0, -80}, {1200, 100}}, 70, kLeaf);
    eng::Button* free =
        ModeTile(m, "FreeModeButton", "heart", "FREE", "Roam the jungle and hunt as you like", -660,
                 [&h] { h.FreeMode(); });
    ModeTile(m, "CoinsModeButton", "coin", "COINS", "Free roaming with coins to collect", -220,
             [&h] { h.CoinsMode(); });
    // The argument 0 stands for missions and 1, further down, for destruction.
    // LevelSelectionCanvas fills h->Levels in the same order, so the two have to be changed
    // together.
    eng::Button* missions =
        ModeTile(m, "MissionModeButton", "star", "MISSIONS", "20 levels of hunts against the clock",
                 220, [&h] { h.ChallangeMode(0); });
    AddFirstPlayHighlight(missions->transform());  // where a new player starts
    ModeTile(m, "DestructionModeButton", "cross", "DESTRUCTION", "Wreck the camps for points", 660,
             [&h] { h.ChallangeMode(1); });
    // Free mode opens at level 6, or at once for a video.
    GameObject* lock = ui::Panel(free->transform(), "FreeModeLock", {ui::kStretch, {0, 0}, {0, 0}},
                                 {0, 0, 0, 0.72f}, "panel");
    // The icon and the unlock button are children of the lock panel, not of the tile, so they come
    // and go with it.
    ui::Picture(lock->transform(), "FreeModeLockIcon", "lock", {ui::kCenter, {0, 60}, {150, 150}});
    ui::IconButton(lock->transform(), "FreeModeUnlockButton", "video", "UNLOCK",
                   {ui::kBottom, {0, 80}, {330, 100}}, [&h] { h.WatchVideoToUnlockFreeMode(); });
    // The handler gets the whole overlay, so hiding this one object uncovers the tile and removes
    // the video button as well.
    h.freeLockImage = lock;
    MarkBack(ui::IconButton(m, "ModesBackButton", "arrow left", "",
                            {ui::kTopLeft, {80, -70}, {110, 110}}, [&sel] { sel.BackFromMode(); }));
    modes->SetActive(false);
    return *modes;
}

// Builds the hidden dialog for a closed coins mode and returns its root, which the caller stores
// as errorOnMode. It offers a video unlock or a plain close.
GameObject& CoinsModeError(Transform& c, LevelSelecionHandler& h) {
    Modal m = ModalPanel(c, "ErrorOnModePanel", {1000, 560});
    // A plain pointer for the close callback to copy. The Modal is a local that ends with this
    // function, while the object it refers to lives on in the scene.
    GameObject* dim = &m.root;
    Transform& w = m.window;
    ui::Picture(w, "ErrorOnModeIcon", "lock", {ui::kTop, {0, -110}, {120, 120}});
    eng::Text* t =
        ui::Label(w, "ErrorOnModeText",
                  "Coins mode opens after level 2 of the missions - or now, for a video.",
                  {ui::kCenter, {0, -10}, {880, 150}}, 40);
    t->SetHorizontalOverflow(eng::HorizontalWrapMode::Wrap);
    // This button only starts the video request; unlike CLOSE, its callback does not itself hide
    // the dialog.
    ui::IconButton(w, "ErrorOnModeVideoButton", "video", "UNLOCK",
                   {ui::kBottom, {-200, 100}, {340, 110}},
                   [&h] { h.WatchVideoToUnlockCoinsMode(); });
    MarkBack(ui::IconButton(w, "ErrorOnModeCloseButton", "cross", "CLOSE",
                            {ui::kBottom, {200, 100}, {340, 110}},
                            [dim] { dim->SetActive(false); }));
    return *dim;
}

// A cover over a level not open to play yet: it hides the button's face, keeping its number
// in a corner.
GameObject* Cover(Transform& button, const std::string& name, int id, eng::Color colour) {
    // The cover stretches over the entire button. It is only a panel and a number: callers add the
    // icon or text on top, and their own button component to make it react to taps.
    GameObject* cover = ui::Panel(button, name, {ui::kStretch, {0, 0}, {0, 0}}, colour);
    ui::Label(cover->transform(), name + "Number", std::to_string(id),
              {ui::kTopLeft, {45, -38}, {70, 56}}, 38, {0.8f, 0.8f, 0.75f, 1});
    return cover;
}

// One level button with its three overlays.
LevelLockingCheck& LevelButton(Transform& content, const std::string& track, int id,
                               LevelSelecionHandler& h, CharacterSelectionManager& sel) {
    // Object names join track, "Level" and number, as in "MissionLevel3", and the parts of the
    // button extend that name. The two tracks therefore never share a name.
    std::string name = track + "Level" + std::to_string(id);
    // Ids start at 1, so id - 1 steps are taken. Level 1 is centred at 50 + 115 = 165 and level 2
    // at 445.
    float x = kGap + (kTile + kGap) * static_cast<float>(id - 1) + kTile * 0.5f;
    // The id is captured by value, so each button keeps its own number after the loop that made it
    // has moved on.
    eng::Button* b = ui::Button(content, name, std::to_string(id),
                                {{{0, 0.5f}, {0, 0.5f}}, {x, 0}, {kTile, kTile}},
                                [&sel, id] { sel.SetLevelValue(id); });
    const auto& levels = LevelContent::Current().levels;
    // The bound protects the index id - 1 below. With 20 entries, id 20 reads entry 19, while id
    // 21 would get a number but no name. Destruction levels show the number alone.
    if (track == "Mission" && id <= static_cast<int>(levels.size())) {
        // The number stays the button's text; the level's name sits under it.
        eng::Text* n =
            ui::Label(b->transform(), name + "Name", levels[static_cast<size_t>(id - 1)].name,
                      {ui::kBottom, {0, 30}, {kTile - 20, 50}}, 22, {0.2f, 0.12f, 0.03f, 1});
        n->SetHorizontalOverflow(eng::HorizontalWrapMode::Wrap);
    }
    // Carries the hint on from the MISSIONS tile, which gets the same highlight, so a new player
    // is led to the first mission.
    if (track == "Mission" && id == 1) AddFirstPlayHighlight(b->transform());
    // This component holds the level's id and the three overlays made below. Which overlay shows
    // is not set here: all three are left as created.
    auto* check = b->gameObject().AddComponent<LevelLockingCheck>();
    check->ID = id;
    Transform& t = b->transform();
    check->currentLevel =
        &ui::Picture(t, name + "Current", "focus frame", {ui::kStretch, {0, 0}, {24, 24}}, kLeaf)
             ->gameObject();
    GameObject* lock = Cover(t, name + "Lock", id, {0.04f, 0.05f, 0.04f, 0.97f});
    ui::Picture(lock->transform(), name + "LockIcon", "lock", {ui::kCenter, {0, 25}, {100, 100}});
    ui::Picture(lock->transform(), name + "LockVideo", "video", {ui::kBottom, {0, 40}, {70, 70}},
                kGold);
    // No level number is passed, since the handler itself settles which level the video opens. The
    // try cover below differs: it calls the check that belongs to its own button.
    lock->AddComponent<eng::Button>()->onClick.AddListener(
        [&h] { h.WatchVideoToUnlockNextLevel(); });
    check->lockLevel = lock;
    GameObject* tryIt = Cover(t, name + "Try", id, {0.05f, 0.05f, 0.1f, 0.97f});
    ui::Label(tryIt->transform(), name + "TryText", "TRY", {ui::kCenter, {0, 30}, {200, 70}}, 50,
              kSky);
    ui::Picture(tryIt->transform(), name + "TryVideo", "video", {ui::kBottom, {0, 40}, {70, 70}},
                kSky);
    // The check pointer stays good for this callback because the component sits on the button that
    // is the parent of this cover.
    tryIt->AddComponent<eng::Button>()->onClick.AddListener([check] { check->TempUnlock(); });
    check->tryLevel = tryIt;
    return *check;
}

// Builds one hidden list with a title, a scrolling row and a back button, and appends the level
// checks to the vector the caller passes. The track text does more than name objects: LevelButton
// compares it with "Mission" to add names and the highlight.
GameObject& LevelList(Transform& c, const char* track, const char* title, int count,
                      LevelSelecionHandler& h, CharacterSelectionManager& sel,
                      std::vector<eng::Ref<LevelLockingCheck>>& buttons) {
    GameObject* list = ui::Panel(c, std::string(track) + "Levels", {ui::kStretch, {0, 0}, {0, 0}},
                                 {0, 0, 0, 0}, "");
    Transform& l = list->transform();
    ui::Label(l, std::string(track) + "LevelsTitle", title, {ui::kTop, {0, -80}, {1200, 100}}, 70,
              kLeaf);
    // A leading gap plus tile and gap per level. Twenty levels give 50 + 280 * 20 = 5650, far
    // wider than the 1760 view, hence the scrolling.
    float width = kGap + (kTile + kGap) * static_cast<float>(count);
    Transform& content = ui::ScrollRow(l, std::string(track) + "Scroll",
                                       {ui::kCenter, {0, -10}, {1760, kTile + 80}}, width);
    // Checks are pushed in rising id order, so in a vector that starts empty level n is found at
    // index n - 1.
    for (int id = 1; id <= count; ++id) buttons.push_back(&LevelButton(content, track, id, h, sel));
    // Back from a list leads to the mode panel, one step up, and not out of the whole canvas.
    MarkBack(ui::IconButton(l, std::string(track) + "LevelsBackButton", "arrow left", "",
                            {ui::kTopLeft, {80, -70}, {110, 110}}, [&h] { h.ShowModes(); }));
    list->SetActive(false);
    return *list;
}

}  // namespace

// Builds the level screen around one LevelSelecionHandler, which collects the lists, the mode
// panel and the dialog. The canvas is returned hidden, as are the panels inside it, so opening it
// takes more than activating the canvas.
GameObject& LevelSelectionCanvas(Build& b) {
    GameObject* canvas = b.scene.CreateObject("LevelSelectionCanvas");
    ui::Canvas(*canvas, 1);
    // Made first, so that the panels added afterwards lie on top of the tint.
    ui::Panel(canvas->transform(), "LevelBackdrop", {ui::kStretch, {0, 0}, {0, 0}},
              {0.02f, 0.08f, 0.05f, 0.55f}, "");
    // The handler has to exist before the panels are built, because their buttons capture a
    // reference to it.
    auto* h = canvas->AddComponent<LevelSelecionHandler>();
    Transform& c = canvas->transform();
    GameObject* coins =
        ui::Panel(c, "LevelCoinPanel", {ui::kTopRight, {-210, -70}, {340, 90}}, kDim);
    ui::Picture(coins->transform(), "LevelCoinIcon", "coin", {ui::kCenter, {-120, 0}, {64, 64}});
    h->coinsValue = ui::Label(coins->transform(), "LevelCoinText", "0",
                              {ui::kCenter, {30, 0}, {240, 80}}, 46, kGold);
    // Missions go in first and become entry 0, destruction second as entry 1, in line with the
    // arguments the mode tiles pass to ChallangeMode. Each track also fills its own vector of
    // checks.
    h->Levels.push_back(&LevelList(c, "Mission", "MISSIONS", StoredChoices::MissionLevelCount(), *h,
                                   b.selection, h->LevelContent));
    h->Levels.push_back(&LevelList(c, "Destruction", "DESTRUCTION",
                                   StoredChoices::DestructionLevelCount(), *h, b.selection,
                                   h->LevelContentDestruction));
    h->Modes = &ModesPanel(c, *h, b.selection);
    h->errorOnMode = &CoinsModeError(c, *h);
    h->loading = &b.loading;
    // The handler, the selection manager and the main menu all hold this same panel, so a change
    // made through one is seen by the others.
    b.selection.ModeScreen = h->Modes;
    // b.mainMenu is set by MainMenuCanvas, so that has to run before this function. With no main
    // menu yet, the assignment is skipped without a message.
    if (b.mainMenu) b.mainMenu->Modes = h->Modes;
    canvas->SetActive(false);
    return *canvas;
}

}  // namespace menuscene
