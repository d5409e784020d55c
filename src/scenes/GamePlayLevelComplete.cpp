/*
 * Builds the level-complete window and writes each widget that changes at run time into a field of
 * the script that uses it. BuildLevelCompletePanel makes the window inactive, adds
 * LevelCompleteScript and MoneyCounterAdd to it, then hangs the offer screen and the coin screen
 * under it. Buttons comes after CoinScreen because its parent is the secondScreen field that
 * CoinScreen fills. At run time the coin screen's pop-in clip calls the counter's StartOn, the
 * pin's looping clip reports each zone it enters, and clicks reach the panel script through its
 * instance.
 */
#include "scenes/GamePlayLevelComplete.h"

#include <memory>
#include <string>

#include "gameplay/GameLayers.h"
#include "gameplay/LevelManger.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/GamePlayHud.h"
#include "scenes/SoundBank.h"
#include "scenes/UiBuild.h"
#include "session/LevelCompleteScript.h"
#include "session/MoneyCounterAdd.h"
#include "session/RewardMultiplierPinScript.h"
#include "session/UIManagerObject.h"

using eng::GameObject;
using eng::Transform;

namespace {

constexpr eng::Color kPanel{0.05f, 0.12f, 0.08f, 0.94f};
constexpr eng::Color kGold{1, 0.85f, 0.2f, 1};
constexpr eng::Color kTitle{0.55f, 0.9f, 0.35f, 1};
constexpr ui::Anchor kMidRight{{1, 0.5f}, {1, 0.5f}};

// The pin's track: zones left to right with their multipliers, and the swing's half period.
constexpr int kZones[] = {2, 3, 5, 3, 2};
// Track and Pin both work from this width and from kZones: 800 / 5 gives zones of 160. Changing
// either constant moves the coloured zones, the swing and the event times together.
constexpr float kTrackWidth = 800;
constexpr float kHalfSwingSeconds = 1.0f;

std::function<void()> OnPanel(void (LevelCompleteScript::*op)()) {
    // The instance is looked up at click time, not captured here, so a click while no panel script
    // exists does nothing.
    return [op] {
        if (LevelCompleteScript* p = LevelCompleteScript::instance()) (p->*op)();
    };
}

// Multiplier zones under the pin, coloured from the outside in.
void Track(Transform& parent) {
    const eng::Color colours[] = {{0.3f, 0.55f, 0.9f, 1}, {0.35f, 0.8f, 0.35f, 1}, kGold};
    float zone = kTrackWidth / static_cast<float>(std::size(kZones));
    for (size_t i = 0; i < std::size(kZones); ++i) {
        // The centre of zone i, measured from the middle of the track: -320 for the first, 0 for
        // the third, 320 for the fifth.
        float x = -kTrackWidth / 2 + zone * (static_cast<float>(i) + 0.5f);
        int m = kZones[i];
        // Each panel is 6 narrower than its zone, which leaves a gap between neighbours. A
        // multiplier other than 5 or 3 falls through to the first colour.
        GameObject* z = ui::Panel(parent, "PinZone" + std::to_string(i + 1),
                                  {ui::kCenter, {x, 0}, {zone - 6, 70}},
                                  colours[m == 5   ? 2
                                          : m == 3 ? 1
                                                   : 0]);
        ui::Label(z->transform(), "PinZoneText" + std::to_string(i + 1), "x" + std::to_string(m),
                  {ui::kStretch, {0, 0}, {0, 0}}, 38);
    }
}

// The pin swings across the track and back; each zone it enters calls MultiplierAmount with
// that zone's multiplier, in both directions.
void Pin(Transform& parent, LevelCompleteScript& panel) {
    GameObject* pin =
        ui::Panel(parent, "MultiplierPin", {ui::kCenter, {0, 55}, {26, 90}}, {1, 1, 1, 1});
    auto* pinScript = pin->AddComponent<RewardMultiplierPinScript>();
    const float period = 2 * kHalfSwingSeconds;
    auto clip = std::make_shared<eng::AnimationClip>("PinSwing", period, true);
    eng::AnimationCurve x;
    // The last key returns to the position of the first, so the looping clip starts over without a
    // jump.
    x.AddKey(0, -kTrackWidth / 2);
    x.AddKey(kHalfSwingSeconds, kTrackWidth / 2);
    x.AddKey(period, -kTrackWidth / 2);
    clip->SetCurve("", eng::AnimatedProperty::PositionX, std::move(x));
    const size_t n = std::size(kZones);
    for (size_t i = 0; i < n; ++i) {
        float into = kHalfSwingSeconds * static_cast<float>(i) / static_cast<float>(n);
        // Two events per zone, one for each direction, at the moment the pin reaches the zone's
        // near edge. With five zones, zone i = 1 is entered at 0.2 s going right and at 2 - 0.2 -
        // 0.2 = 1.6 s coming back; the rightmost, i = 4, at 0.8 s and again at the turn, 1.0 s.
        for (float t : {into, period - into - kHalfSwingSeconds / static_cast<float>(n)}) {
            eng::AnimationEvent e;
            e.time = t;
            e.functionName = "MultiplierAmount";
            e.intParameter = kZones[i];
            clip->AddEvent(std::move(e));
        }
    }
    auto* anim = pin->AddComponent<eng::Animation>();
    anim->clip = clip;
    anim->AddClip(clip);
    // The bound name must equal the functionName set on the events above. The captured pointer is
    // to a component on the pin itself, the same object that carries the animation.
    anim->eventBindings().Bind(
        "MultiplierAmount", *pinScript,
        [pinScript](const eng::AnimationEvent& e) { pinScript->MultiplierAmount(e.intParameter); });
    panel.pinAnim = anim;
}

// The coin screen pops in and lights its stars at the end of the pop.
void PopIn(GameObject& screen, MoneyCounterAdd& counter) {
    // Plays once. The scale goes from 0.6 to 1 on both axes over the clip's whole 0.4 s, so the
    // event at 0.4 falls on the final frame; a changed length has to be changed in all three
    // places.
    auto clip = std::make_shared<eng::AnimationClip>("CoinScreenIn", 0.4f, false);
    for (auto p : {eng::AnimatedProperty::ScaleX, eng::AnimatedProperty::ScaleY})
        clip->SetCurve("", p, eng::AnimationCurve::EaseInOut(0, 0.6f, 0.4f, 1));
    clip->AddEvent(0.4f, "StartOn");
    auto* anim = screen.AddComponent<eng::Animation>();
    anim->clip = clip;
    anim->AddClip(clip);
    // The counter sits on the window, an ancestor of this screen, so the captured reference points
    // outside the object that plays the clip.
    anim->BindEvent("StartOn", counter, [&counter] { counter.StartOn(); });
}

void CoinScreen(Transform& window, LevelCompleteScript& panel, MoneyCounterAdd& counter) {
    GameObject* screen =
        ui::Panel(window, "SecondScreen", {ui::kStretch, {0, 0}, {0, 0}}, eng::Color::Clear());
    // The full-size backing is transparent but still an image; as a raycast target it would take
    // clicks over the whole window.
    screen->GetComponent<eng::Image>()->SetRaycastTarget(false);
    panel.secondScreen = screen;
    Transform& s = screen->transform();
    ui::Picture(s, "RewardCoinIcon", "coin", {ui::kCenter, {-190, 140}, {80, 80}}, kGold);
    counter.rewradMoneyText =
        ui::Label(s, "RewardMoneyText", "0", {ui::kCenter, {40, 140}, {360, 120}}, 80, kGold);
    GameObject* stars =
        &ui::Label(s, "StarsEffect", "*  *  *", {ui::kCenter, {0, -195}, {500, 70}}, 60, kGold)
             ->gameObject();
    // Hidden until the count-up script shows it through startsObj.
    stars->SetActive(false);
    counter.startsObj = stars;
    GameObject* track =
        ui::Panel(s, "PinTrack", {ui::kCenter, {0, 10}, {kTrackWidth + 20, 90}}, {0, 0, 0, 0.5f});
    Track(track->transform());
    Pin(track->transform(), panel);
    eng::Button* video =
        ui::Button(s, "DoubleRewardButton", "WATCH VIDEO", {ui::kCenter, {0, -110}, {520, 100}},
                   OnPanel(&LevelCompleteScript::WatchVideoForMultiplyReward));
    counter.DoubleRewardBtn = &video->gameObject();
    // A child of the video button, anchored to its right edge, so hiding DoubleRewardBtn hides
    // this text too.
    panel.multiplyRewardText = ui::Label(video->transform(), "MultiplyRewardText", "",
                                         {kMidRight, {90, 0}, {160, 80}}, 44, kGold);
    PopIn(*screen, counter);
    screen->SetActive(false);  // the panel's start shows it
}

void Buttons(Transform& window, LevelCompleteScript& panel, MoneyCounterAdd& counter) {
    GameObject* all =
        ui::Panel(window, "AllButton", {ui::kBottom, {0, 110}, {1000, 120}}, eng::Color::Clear());
    all->GetComponent<eng::Image>()->SetRaycastTarget(false);
    struct {
        const char* name;
        const char* label;
        void (LevelCompleteScript::*op)();
    } buttons[] = {{"CompleteHomeButton", "HOME", &LevelCompleteScript::RedirectHome},
                   {"CompleteReplayButton", "REPLAY", &LevelCompleteScript::ReplayButtonEvent},
                   {"NextButton", "NEXT", &LevelCompleteScript::NextButtonEvent}};
    // Centres at -330, 0 and 330 with a width of 280 leave gaps of 50 and fit the 1000 wide row; a
    // fourth button would need a new start and step.
    float x = -330;
    for (const auto& b : buttons) {
        eng::Button* button = ui::Button(all->transform(), b.name, b.label,
                                         {ui::kCenter, {x, 0}, {280, 110}}, OnPanel(b.op));
        // Only the Next button is handed to the panel on its own; the row as a whole goes to the
        // counter.
        if (b.op == &LevelCompleteScript::NextButtonEvent) panel.nextbutton = &button->gameObject();
        x += 330;
    }
    all->SetActive(false);  // after the count-up
    counter.AllButton = all;
}

// The level-complete panel switches off the world camera of the level manager's rig.
GameObject* MainCamera(LevelManger& lm) {
    // Gives null when the level manager has no rig or the rig holds no camera, and the panel's
    // camera field then stays empty.
    GameObject* rig = lm.freeLookCamera.Get();
    auto* cam = rig ? rig->GetComponentInChildren<eng::Camera>(true) : nullptr;
    return cam ? &cam->gameObject() : nullptr;
}

}  // namespace

void BuildLevelCompletePanel(eng::Scene& scene, const GamePlayControllers& c) {
    GameObject* canvas = scene.CreateObject("LevelCompleteCanvas");
    ui::Canvas(*canvas, 21);
    canvas->SetLayer(gamelayers::kUi);
    GameObject* w = ui::Panel(canvas->transform(), "LevelCompleteMenu",
                              {ui::kCenter, {0, 0}, {1300, 760}}, kPanel);
    w->GetComponent<eng::Image>()->SetSprite("window");
    // Inactive before the scripts are added, so the window is not up while their fields are still
    // being filled.
    w->SetActive(false);
    Transform& t = w->transform();
    ui::Label(t, "LevelCompleteTitle", "LEVEL COMPLETE", {ui::kTop, {0, -70}, {1200, 90}}, 64,
              kTitle);
    auto* panel = w->AddComponent<LevelCompleteScript>();
    auto* counter = w->AddComponent<MoneyCounterAdd>();
    auto* source = w->AddComponent<eng::AudioSource>();
    counter->coinsSource = source;
    counter->coinsCountSound = SoundBank::Get("coin");
    ui::Label(t, "TimeLabel", "TIME", {ui::kTop, {-90, -150}, {160, 50}}, 36);
    panel->timetocompleteLevel =
        ui::Label(t, "TimeToCompleteLevel", "00:00", {ui::kTop, {70, -150}, {200, 50}}, 40);
    BuildOfferScreen(scene, t, *panel);
    CoinScreen(t, *panel, *counter);
    // On the coin screen: the buttons wait until the offer is taken or declined.
    Buttons(panel->secondScreen.Get()->transform(), *panel, *counter);
    // The loading root and the camera are read once, here, so both must exist before this function
    // runs.
    panel->LOADING = c.session.Loading;
    panel->camera = MainCamera(c.levels);
    c.session.levelCompleteMenu = w;
}
