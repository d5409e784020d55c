// The accessory customisation on the crocodile canvas: the button that opens it, the glasses
// and neckband tabs with one tile per item (tile 0 takes the item off), the unlock buttons,
// the worn-item markers, the accessories on every crocodile model, and the camera's zoom.
#include <string>

#include "menus/AccessoriesController.h"
#include "menus/AccessoriesUnlockOption.h"
#include "menus/AccessoryCatalog.h"
#include "menus/CharacterSelectionManager.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/UiBuild.h"
#include "scenes/art/ModelLibrary.h"

using eng::GameObject;
using eng::Transform;
using eng::Vec3;

namespace menuscene {
namespace {

constexpr float kTile = 136;
constexpr float kTileGap = 14;
constexpr int kColumns = 4;
constexpr eng::Color kTileColour{0.16f, 0.34f, 0.2f, 1};
constexpr eng::Color kLocked{0, 0, 0, 0.55f};

// The side a tab opens, with the names its widgets take ("Glasses...", "NeckBand...").
struct SideSpec {
    // Lives only for the duration of one Side call, so the listeners copy the member pointers they
    // need instead of holding on to this struct.
    const char* name;
    const char* title;
    const std::vector<AccessoryEntry>& items;
    AccessoryTab& tab;
    // Receives the tile's number, where 0 means wearing nothing.
    void (CharacterSelectionManager::*change)(int);
    void (CharacterSelectionManager::*toggle)();
    void (CharacterSelectionManager::*byVideo)();
    void (CharacterSelectionManager::*byCoins)();
};

// A tile: the item's name, and over it the lock image saying how it unlocks.
void Tile(Transform& grid, CharacterSelectionManager& s, const SideSpec& side, int number) {
    std::string name = std::string(side.name) + "Tile" + std::to_string(number);
    int col = number % kColumns, row = number / kColumns;
    // Centres the four columns on the grid: with a pitch of 150 they fall at -225, -75, 75 and
    // 225. Tile 5 is column 1 of row 1, so x is -75 and y is -150.
    float x = (static_cast<float>(col) - (kColumns - 1) / 2.0f) * (kTile + kTileGap);
    float y = -static_cast<float>(row) * (kTile + kTileGap);
    GameObject* tile = ui::Panel(grid, name, {ui::kTop, {x, y - kTile / 2}, {kTile, kTile}},
                                 kTileColour, "button");
    auto* button = tile->AddComponent<eng::Button>();
    // Copied out because `side` is gone by the time the button is clicked. The manager is captured
    // by reference and has to outlive the button.
    auto change = side.change;
    button->onClick.AddListener([&s, change, number] { (s.*change)(number); });
    const bool none = number == 0;
    // Tile numbers run one ahead of the catalogue: tile 1 shows item 0.
    std::string label = none ? "NONE" : side.items[static_cast<size_t>(number - 1)].name;
    eng::Text* text = ui::Label(tile->transform(), name + "Name", label,
                                {ui::kTop, {0, -34}, {kTile - 10, 56}}, 24);
    text->SetHorizontalOverflow(eng::HorizontalWrapMode::Wrap);
    // The check for tile 0 must come first, or the index would wrap round below zero.
    bool byVideo = !none && side.items[static_cast<size_t>(number - 1)].byVideo;
    GameObject* lock = ui::Panel(tile->transform(), name + "Lock", {ui::kStretch, {0, 0}, {0, 0}},
                                 kLocked, "button");
    // The lock covers the whole tile, so it has to let taps through to the tile's button.
    lock->GetComponent<eng::Image>()->SetRaycastTarget(false);
    lock->AddComponent<AccessoriesUnlockOption>()->byVideo = byVideo;
    ui::Icon(lock->transform(), name + "LockIcon", byVideo ? "video" : "lock", 40, {0, -12});
    ui::Label(lock->transform(), name + "LockPrice",
              byVideo ? "VIDEO" : std::to_string(AccessoryCatalog::kPrice),
              {ui::kBottom, {0, 20}, {kTile, 34}}, 26, byVideo ? kSky : kGold);
    // Tile 0 gets a lock as well, which keeps the index in this list equal to the tile's number.
    side.tab.lockImages.push_back(lock);
}

// Builds one tab button with its panel of tiles and records them in the manager's AccessoryTab,
// through which the manager reaches the widgets later.
void Side(Transform& panel, CharacterSelectionManager& s, const SideSpec& side, float tabX) {
    eng::Button* tabButton =
        ui::Button(panel, std::string(side.name) + "TabButton", side.title,
                   {ui::kTop, {tabX, -60}, {290, 90}}, [&s, t = side.toggle] { (s.*t)(); });
    side.tab.btn = tabButton->gameObject().GetComponent<eng::Image>();
    side.tab.selectSprite = "button";
    side.tab.unselectSprite = "panel";
    // Both tabs start out looking unselected, matching their hidden panels.
    side.tab.btn->SetSprite(side.tab.unselectSprite);
    GameObject* grid = ui::Panel(panel, std::string(side.name) + "Panel",
                                 {ui::kStretch, {0, -40}, {-20, -160}}, eng::Color::Clear());
    grid->GetComponent<eng::Image>()->SetRaycastTarget(false);
    side.tab.panel = grid;
    // The bound is inclusive to make room for the NONE tile, so an empty catalogue still shows
    // that one.
    for (int k = 0; k <= static_cast<int>(side.items.size()); ++k)
        Tile(grid->transform(), s, side, k);
    GameObject* hover = &ui::Picture(grid->transform(), std::string(side.name) + "Hover",
                                     "focus frame", {ui::kStretch, {0, 0}, {12, 12}}, kGold)
                             ->gameObject();
    // The frame is made after the tiles and lies over them; it must not swallow their taps.
    hover->GetComponent<eng::Image>()->SetRaycastTarget(false);
    side.tab.hoverImg = hover;
    // Inside the side's panel: a side's unlock offer goes away with its panel.
    auto unlock = [&](const char* what, const char* icon, const std::string& label, auto op) {
        // `op` is captured by value since it is a parameter of this lambda and ends with the call.
        eng::Button* b =
            ui::IconButton(grid->transform(), std::string(side.name) + what, icon, label,
                           {ui::kBottom, {0, 40}, {440, 110}}, [&s, op] { (s.*op)(); });
        b->gameObject().SetActive(false);
        return &b->gameObject();
    };
    // The video and coin buttons occupy the same place, so only one of them should be shown at a
    // time.
    side.tab.videoBtn = unlock("VideoButton", "video", "WATCH VIDEO", side.byVideo);
    side.tab.coinsBuyBtn = unlock("CoinsButton", "coin",
                                  "BUY " + std::to_string(AccessoryCatalog::kPrice), side.byCoins);
    grid->SetActive(false);
}

// Every crocodile model of the stage wears what its tiles choose.
void DressModels(CharacterSelectionManager& s) {
    // The list has to be filled before this runs, as a model added later gets no accessories.
    // Empty references are skipped.
    for (const auto& ref : s.selectedDogArray) {
        GameObject* model = ref.Get();
        if (!model) continue;
        CrocodileAccessories acc = ModelLibrary::AddAccessories(*model);
        auto* c = model->AddComponent<AccessoriesController>();
        c->glasses = acc.glasses;
        c->neckBands = acc.neckBands;
    }
}

// The crocodile camera eases in to the head while customising: "zoom1" for crocodile 0,
// "zoom2" for the others, back out when both are clear.
void CameraZoom(CharacterSelectionManager& s) {
    // Without a camera nothing is set up and characterCamera is left as it was.
    GameObject* cam = s.VehicleCam.Get();
    if (!cam) return;
    auto pose = [&](const char* name, Vec3 at) {
        auto clip = std::make_shared<eng::AnimationClip>(name, 1, true);
        const eng::AnimatedProperty axes[] = {eng::AnimatedProperty::PositionX,
                                              eng::AnimatedProperty::PositionY,
                                              eng::AnimatedProperty::PositionZ};
        const float values[] = {at.x, at.y, at.z};
        for (int i = 0; i < 3; ++i) {
            eng::AnimationCurve c;
            // A single key per axis holds the camera still at the given point. The movement comes
            // from blending between states, not from the clips.
            c.AddKey(0, values[i]);
            clip->SetCurve("", axes[i], std::move(c));
        }
        return clip;
    };
    auto controller = std::make_shared<eng::AnimatorController>("CustomizationZoom");
    controller->AddBool("zoom1");
    controller->AddBool("zoom2");
    // The wide view is wherever the camera stands now, so it must have been positioned before this
    // call.
    controller->AddState("Wide", pose("Wide", cam->transform().localPosition()));
    controller->AddState("Zoom1", pose("Zoom1", {1.7f, 2.0f, -5.6f}));
    controller->AddState("Zoom2", pose("Zoom2", {1.9f, 2.1f, -5.9f}));
    for (const char* state : {"Zoom1", "Zoom2"}) {
        // Comparing against a std::string compares the text; two plain literals would compare
        // addresses. Starting from any state lets the camera go straight from one zoom to the
        // other, in half a second.
        controller->AddAnyStateTransition(state)
            .If(state == std::string("Zoom1") ? "zoom1" : "zoom2")
            .Duration(0.5f);
    }
    // Both flags must be clear, otherwise the camera would be pulled back while one zoom is still
    // wanted.
    controller->AddAnyStateTransition("Wide").IfNot("zoom1").IfNot("zoom2").Duration(0.5f);
    auto* animator = cam->AddComponent<eng::Animator>();
    animator->SetController(controller);
    s.characterCamera = animator;
}

// What the customisation hides: the browsing widgets and the stat bars.
void TurnOffInCustomization(Transform& canvas, CharacterSelectionManager& s) {
    // Widgets are looked up by name, and one that is not found is passed over silently, so
    // renaming a widget elsewhere means changing this list too.
    for (const char* name : {"StatsPanel", "CrocList", "PrevCrocButton", "NextCrocButton",
                             "CrocPlayButton", "CustomizeButton"})
        if (Transform* t = canvas.Find(name))
            s.thingsToTurnOffInCustomization.push_back(&t->gameObject());
}

}  // namespace

// The crocodile canvas and the models must exist already. The customise button is made first
// because the last step finds it by name in order to hide it.
void Accessories(Build& b, GameObject& crocodileCanvas) {
    CharacterSelectionManager& s = b.selection;
    const AccessoryCatalog& catalog = AccessoryCatalog::Current();
    Transform& c = crocodileCanvas.transform();
    eng::Button* open = ui::IconButton(c, "CustomizeButton", "gear", "CUSTOMIZE",
                                       {ui::kRight, {kCrocActionX, 150}, {kCrocActionWidth, 120}},
                                       [&s] { s.ShowCustomization(); });
    s.customizationBtn = &open->gameObject();
    GameObject* panel =
        ui::Panel(c, "CustomizationPanel", {ui::kRight, {-350, -40}, {640, 800}}, kPanel, "window");
    s.customizationPanel = panel;
    Transform& p = panel->transform();
    // Both sides share this panel. Their tabs are 290 wide and centred at -150 and 150, which
    // leaves a gap of 10 between them.
    Side(p, s,
         {"Glasses", "GLASSES", catalog.glasses, s.glassesTab,
          &CharacterSelectionManager::ChangeGlasses, &CharacterSelectionManager::ShowGlassesPanel,
          &CharacterSelectionManager::UnlockGlassesByVideo,
          &CharacterSelectionManager::UnlockGlassesByCoins},
         -150);
    Side(p, s,
         {"NeckBand", "NECKBANDS", catalog.neckbands, s.neckBandTab,
          &CharacterSelectionManager::ChangeNeckBand, &CharacterSelectionManager::ShowNeckBandPanel,
          &CharacterSelectionManager::UnlockNeckBandByVideo,
          &CharacterSelectionManager::UnlockNeckBandByCoins},
         150);
    // Closed at the start; ShowCustomization is what the customise button calls.
    panel->SetActive(false);
    DressModels(s);
    CameraZoom(s);
    TurnOffInCustomization(c, s);
}

}  // namespace menuscene
