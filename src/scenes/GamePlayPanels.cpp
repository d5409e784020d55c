/*
 * Builds the windows, banners and screen flash of play on one canvas and stores the widgets in
 * fields of the session controller, the objective tracker and the countdown, which must exist
 * beforehand. The windows, banners, flash and loading root are left inactive, so building them
 * puts nothing on screen. Control comes back through the buttons: most look up the session
 * controller at the moment of the press and call one of its methods, while the ad and gift buttons
 * carry callbacks of their own. The loading root stands outside the canvas.
 */
#include "scenes/GamePlayPanels.h"

#include <functional>
#include <string>

#include "ads/AdsManagerSlot.h"
#include "ads/Data_Vesk.h"
#include "ads/RewardCodes.h"
#include "gameplay/GameLayers.h"
#include "gameplay/LevelManger.h"
#include "gameplay/ObjectiveHandler.h"
#include "gameplay/TimeController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/packages/LoadingScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/GamePlayHud.h"
#include "scenes/SceneParts.h"
#include "scenes/SoundBank.h"
#include "scenes/UiBuild.h"
#include "session/UIManagerObject.h"

using eng::GameObject;
using eng::Transform;

namespace {

constexpr int kContinueAdType = reward::Continue;
constexpr eng::Color kPanel{0.05f, 0.12f, 0.08f, 0.92f};
constexpr eng::Color kTitle{0.55f, 0.9f, 0.35f, 1};

// Keeps only the member pointer and looks the controller up at each press, so a callback may
// outlive the controller: with no instance the press does nothing.
std::function<void()> Session(void (UIManagerObject::*op)()) {
    return [op] {
        if (UIManagerObject* ui = UIManagerObject::instance()) (ui->*op)();
    };
}

// Makes a centred window, already switched off when returned; callers go on adding children to it
// while it is hidden. The title is 80 narrower than the window (1220 in a 1300 window), and an
// empty title makes no label.
GameObject* Window(Transform& parent, const std::string& name, eng::Vec2 size,
                   const std::string& title) {
    GameObject* w = ui::Panel(parent, name, {ui::kCenter, {0, 0}, size}, kPanel);
    w->GetComponent<eng::Image>()->SetSprite("window");
    if (!title.empty())
        ui::Label(w->transform(), name + "Title", title, {ui::kTop, {0, -70}, {size.x - 80, 90}},
                  64, kTitle);
    w->SetActive(false);
    return w;
}

// Buttons side by side along the bottom of a window.
void Row(
    Transform& w, float width,
    std::initializer_list<std::tuple<const char*, const char*, std::function<void()>>> buttons) {
    // Splits the width into equal steps and centres one button in each. Three buttons in 960 give
    // a step of 320, so they sit at -320, 0 and 320, each 280 wide with 40 between them. A single
    // button lands at 0. The list must not be empty, as its size is the divisor.
    float step = width / static_cast<float>(buttons.size());
    float x = -width / 2 + step / 2;
    for (const auto& [name, label, onClick] : buttons) {
        ui::Button(w, name, label, {ui::kBottom, {x, 110}, {step - 40, 110}}, onClick);
        x += step;
    }
}

void Statements(UIManagerObject& ui, Transform& c) {
    GameObject* panel = Window(c, "ObjectivePanel", {1300, 560}, "OBJECTIVE");
    ui.ObjectivePanel = panel;
    ui.objectiveText =
        ui::Label(panel->transform(), "ObjectiveText", "", {ui::kCenter, {0, 20}, {1150, 260}}, 46);
    ui.ticksound = SoundBank::Get("tick");
    // The hint has its own switch besides that of its window, so showing ObjectivePanel alone does
    // not bring it up.
    eng::Image* hint =
        ui::Picture(panel->transform(), "HintImage2", "", {ui::kTopLeft, {110, -80}, {110, 110}});
    hint->gameObject().SetActive(false);  // the tutorials show it
    ui.hintImage2 = hint;
    Row(panel->transform(), 500,
        {{"SkipObjectiveButton", "PLAY", Session(&UIManagerObject::SkipObjectivePanel)}});
    GameObject* d = Window(c, "DestructionObjectivePanel", {1300, 560}, "DESTRUCTION");
    ui.destructionObjectivePanel = d;
    ui.destructionObjectiveText = ui::Label(d->transform(), "DestructionObjectiveText", "",
                                            {ui::kCenter, {0, 20}, {1150, 260}}, 46);
    // Both statement windows are dismissed through the same controller method.
    Row(d->transform(), 500,
        {{"SkipDestructionObjectiveButton", "PLAY",
          Session(&UIManagerObject::SkipObjectivePanel)}});
}

void Pause(UIManagerObject& ui, Transform& c) {
    GameObject* menu = Window(c, "PauseMenu", {1100, 640}, "PAUSED");
    ui.pauseMenu = menu;
    ui.objectiveText2 =
        ui::Label(menu->transform(), "ObjectiveText2", "", {ui::kCenter, {0, 40}, {950, 220}}, 40);
    Row(menu->transform(), 960,
        {{"ResumeButton", "RESUME", Session(&UIManagerObject::HidePauseMenu)},
         {"ReplayButton", "REPLAY", Session(&UIManagerObject::ReplayButtonEvent)},
         {"HomeButton", "HOME", Session(&UIManagerObject::RedirectHome)}});
}

// The reward type is written before the ad is asked for, so it is already in place when the ad
// runs. With no ads object in the slot, no ad is requested.
void WatchForContinue() {
    Data_Vesk::AdType() = kContinueAdType;
    if (AdvertCalls* ads = AdsManagerSlot::Get()) ads->ShowRewardedAd();
}

void EndPanels(const GamePlayControllers& k, Transform& c) {
    UIManagerObject& ui = k.session;
    GameObject* fail = Window(c, "LevelFailMenu", {1200, 640}, "LEVEL FAILED");
    ui.levelFailMenu = fail;
    ui.LevelfailSetment = ui::Label(fail->transform(), "LevelfailSetment", "",
                                    {ui::kCenter, {0, 40}, {1050, 200}}, 48);
    Row(fail->transform(), 1050,
        {{"FailContinueButton", "CONTINUE", Session(&UIManagerObject::ShowContinue)},
         {"FailReplayButton", "REPLAY", Session(&UIManagerObject::ReplayButtonEvent)},
         {"FailHomeButton", "HOME", Session(&UIManagerObject::RedirectHome)}});
    // A later sibling of the fail window, so it is drawn over that window if both are open.
    GameObject* cont = Window(c, "ContinuePannel", {1000, 520}, "CONTINUE?");
    ui.ContinuePannel = cont;
    ui::Label(cont->transform(), "ContinueText", "Watch a video to get your life back.",
              {ui::kCenter, {0, 30}, {900, 120}}, 42);
    Row(cont->transform(), 800,
        {{"ContinueWatchButton", "WATCH", WatchForContinue},
         {"ContinueNoButton", "NO", Session(&UIManagerObject::HideContinue)}});
    GameObject* timeup = Window(c, "TimeupsDialog", {1000, 520}, "TIME UP");
    ui.timeupsDialog = timeup;
    Row(timeup->transform(), 800,
        {{"TimeupsReplayButton", "REPLAY", Session(&UIManagerObject::ReplayButtonEvent)},
         {"TimeupsHomeButton", "HOME", Session(&UIManagerObject::RedirectToHome)}});
}

void Banners(UIManagerObject& ui, TimeController& countdown, Transform& c) {
    GameObject* complete = &ui::Label(c, "CompleteText", "LEVEL COMPLETED!",
                                      {ui::kCenter, {0, 200}, {1400, 160}}, 110, kTitle)
                                ->gameObject();
    complete->SetActive(false);
    ui.CompleteText = complete;
    // Above the fail panel (640 high, centred), which opens under it.
    eng::Text* timeUp = ui::Label(c, "TimeUpText", "", {ui::kCenter, {0, 400}, {1200, 100}}, 64,
                                  {1, 0.35f, 0.25f, 1});
    // Centred at 400 and 100 high, the text reaches down to 350, which leaves 30 above the fail
    // panel's top edge at 320.
    timeUp->gameObject().SetActive(false);
    countdown.TimeUptext = timeUp;
    GameObject* gift = Window(c, "GiftCongratsPanel", {900, 520}, "GIFT!");
    ui.giftCongratsPanel = gift;
    ui.giftAmountText = ui::Label(gift->transform(), "GiftAmountText", "",
                                  {ui::kCenter, {0, 30}, {600, 120}}, 80, {1, 0.85f, 0.2f, 1});
    // Closing only hides this window, so the callback needs no controller. It holds a Ref and
    // checks it at the press, so a press after the window is gone does nothing.
    eng::Ref<GameObject> giftRef = gift;
    Row(gift->transform(), 400, {{"GiftCloseButton", "OK", [giftRef] {
                                      if (GameObject* g = giftRef.Get()) g->SetActive(false);
                                  }}});
}

void Flash(ObjectiveHandler& tracker, Transform& c) {
    // Stretched over the whole canvas with alpha 0, so it is invisible even when switched on until
    // its alpha is raised.
    eng::Image* flash =
        ui::Picture(c, "FlashImage", "", {ui::kStretch, {0, 0}, {0, 0}}, {1, 1, 1, 0});
    flash->gameObject().SetActive(false);
    tracker.toFade = flash;
}

// The loading root: its child carries the loading screen that the replay and home buttons
// load through.
void Loading(UIManagerObject& ui, eng::Scene& scene) {
    GameObject* root = scene.CreateObject("Loading");
    eng::LoadingScreen* screen = BuildLoadingScreen(scene);
    // The screen is built on its own and then hung under the root, so that the root's active
    // switch governs it too.
    screen->transform().SetParent(&root->transform());
    root->SetActive(false);
    ui.Loading = root;
}

}  // namespace

void BuildGamePlayPanels(eng::Scene& scene, const GamePlayControllers& k,
                         TimeController& countdown) {
    UIManagerObject& ui = k.session;
    GameObject* canvas = scene.CreateObject("PanelsCanvas");
    ui::Canvas(*canvas, 20);
    canvas->SetLayer(gamelayers::kUi);
    Transform& c = canvas->transform();
    // Siblings made later are drawn over earlier ones, so this order puts the flash beneath the
    // banners and windows.
    Flash(k.tracker, c);
    Banners(ui, countdown, c);
    Statements(ui, c);
    Pause(ui, c);
    EndPanels(k, c);
    Loading(ui, scene);
}
