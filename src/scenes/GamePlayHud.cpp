/*
 * Builds the play scene's on-screen interface: a UI camera, a small canvas for the coins, and the
 * controls canvas with stick, bars, buttons, timer, counters and minimap. The builders write the
 * objects they make into the session, tracker and level controllers, which is how gameplay later
 * finds, shows and updates them. Input runs the other way: button callbacks look up the crocodile
 * or the session at the moment of the press. Controls has to run before the panels, because it
 * makes the countdown they are given.
 */
#include "scenes/GamePlayHud.h"

#include <algorithm>
#include <functional>
#include <string>

#include "gameplay/GameLayers.h"
#include "gameplay/LevelManger.h"
#include "gameplay/ObjectiveHandler.h"
#include "gameplay/PredatorInput.h"
#include "gameplay/StartElesticAttack.h"
#include "gameplay/TimeController.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/packages/MinimapView.h"
#include "platform/packages/OnScreenJoystick.h"
#include "platform/render/Camera.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonShortcut.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GamePlayLevelComplete.h"
#include "scenes/GamePlayPanels.h"
#include "scenes/GamePlayProgression.h"
#include "scenes/GamePlayTutorials.h"
#include "scenes/PlayerFactory.h"
#include "scenes/SceneParts.h"
#include "scenes/SoundBank.h"
#include "scenes/UiBuild.h"
#include "session/UIManagerObject.h"

using eng::GameObject;
using eng::Transform;

namespace {

constexpr eng::Color kDark{0, 0, 0, 0.45f};
// Both corners of each anchor are the same point, the middle of the parent's left or right edge,
// so offsets count from that edge.
constexpr ui::Anchor kMidLeft{{0, 0.5f}, {0, 0.5f}};
constexpr ui::Anchor kMidRight{{1, 0.5f}, {1, 0.5f}};
// The counters' row along the top sits under the strip a banner advert takes at the top
// centre (90 reference pixels high), so the banner never hides them.
constexpr float kCounterRow = -150;
constexpr float kCounterSide = 420;  // the enemies' or points' counter, right of the timer
// One index stands for one ability in five tables: these names, the icons, the keys, and the
// button fields and methods in Abilities. A new ability needs the same position in all of them,
// and the loop's bound of 5 raised.
const char* const kAbilityNames[] = {"FireEffectButton", "SnowEffectButton", "FireBallButton",
                                     "VenomEffectButton", "AirFireEffectButton"};
// The icon of each ability's button (procedural sprite drawings), in ability order.
const char* const kAbilityIcons[] = {"fire", "snow", "fireball", "venom", "tornado"};
// The keys that press them (a gamepad reaches them through the same keys).
constexpr eng::Key kAbilityKeys[] = {eng::Key::Alpha1, eng::Key::Alpha2, eng::Key::Alpha3,
                                     eng::Key::Alpha4, eng::Key::Alpha5};

// A press of one of the crocodile's named buttons, for the next input step.
std::function<void()> Press(eng::Ref<GameObject> player, std::string button) {
    // The callback holds a reference and resolves it at each press, so a press after the crocodile
    // is gone, or with no PredatorInput on it or its children, does nothing.
    return [player, button] {
        GameObject* p = player.Get();
        if (auto* input = p ? p->GetComponentInChildren<PredatorInput>() : nullptr)
            input->PressButton(button);
    };
}

// Wraps a session method without arguments as a click handler. The session is looked up at each
// press, so the HUD can be built before an instance is available, and a press without one is
// ignored.
std::function<void()> Session(void (UIManagerObject::*op)()) {
    return [op] {
        if (UIManagerObject* ui = UIManagerObject::instance()) (ui->*op)();
    };
}

// A filled image: a bar that empties from the right, or a radial gauge.
eng::Image* Gauge(Transform& parent, const std::string& name, const ui::Place& place,
                  eng::Color color, bool radial) {
    // The sprite and the fill method are chosen together, a circle with a radial fill and a bar
    // with a horizontal one, and the gauge starts full.
    eng::Image* img = ui::Picture(parent, name, radial ? "circle" : "bar", place, color);
    img->SetType(eng::Image::Type::Filled);
    img->SetFillMethod(radial ? eng::Image::FillMethod::Radial360
                              : eng::Image::FillMethod::Horizontal);
    img->SetFillAmount(1);
    return img;
}

eng::GameObject* Bar(Transform& parent, const std::string& name, const ui::Place& place,
                     eng::Color color) {
    GameObject* back = ui::Panel(parent, name + "Back", place, kDark);
    back->GetComponent<eng::Image>()->SetSprite("bar");
    // The fill is stretched over the backdrop and made 6 smaller in each direction, which leaves a
    // dark rim: 414 by 28 inside the 420 by 34 health bar. What is returned is the object with the
    // filled image, not the backdrop.
    return &Gauge(back->transform(), name, {ui::kStretch, {0, 0}, {-6, -6}}, color, false)
                ->gameObject();
}

// Adds an animation that scales the object from `from` to `to` at half the length. A loop then
// returns to `from`, so it repeats without a jump; a single run shrinks to 0 and so vanishes. The
// timer's goes 1, 1.25, 1 within 0.5 s, and the text effect's goes 1, 1.3, 0 within 1 s.
eng::Animation* Pulse(GameObject& go, const std::string& name, float length, bool loop, float from,
                      float to) {
    auto clip = std::make_shared<eng::AnimationClip>(name, length, loop);
    for (auto p : {eng::AnimatedProperty::ScaleX, eng::AnimatedProperty::ScaleY}) {
        eng::AnimationCurve curve;
        curve.AddKey(0, from);
        curve.AddKey(length / 2, to);
        curve.AddKey(length, loop ? from : 0.0f);
        // A fresh curve is built for each axis, so it can be moved into the clip; X and Y get the
        // same keys, which keeps the proportions.
        clip->SetCurve("", p, std::move(curve));
    }
    auto* anim = go.AddComponent<eng::Animation>();
    anim->clip = clip;
    anim->AddClip(clip);
    return anim;
}

void Vitals(UIManagerObject& ui, Transform& c) {
    ui.healthBar =
        Bar(c, "HealthBar", {ui::kTopLeft, {260, -50}, {420, 34}}, {0.85f, 0.2f, 0.2f, 1});
    ui.staminaBar =
        Bar(c, "StaminaBar", {ui::kTopLeft, {260, -95}, {420, 24}}, {0.3f, 0.75f, 0.95f, 1});
    eng::Image* warning = ui::Picture(c, "WarningImage", "heart",
                                      {ui::kTopLeft, {520, -60}, {80, 80}}, {1, 0.25f, 0.2f, 1});
    warning->gameObject().SetActive(false);
    ui.warningImage = warning;
    // The OK button goes with the low-health warning: it calls WarningHealth(false) on the
    // session, and both the button and the heart start hidden.
    GameObject* skip =
        &ui::Button(c, "SkipButton", "OK", {ui::kTopLeft, {620, kCounterRow}, {110, 70}}, [] {
             if (UIManagerObject* session = UIManagerObject::instance())
                 session->WarningHealth(false);
         })->gameObject();
    skip->SetActive(false);
    ui.skipButton = skip;
}

void Stick(UIManagerObject& ui, Transform& c) {
    GameObject* pad =
        ui::Panel(c, "Touchpad", {ui::kBottomLeft, {260, 260}, {380, 380}}, {1, 1, 1, 0.12f});
    pad->GetComponent<eng::Image>()->SetSprite("circle");
    eng::Image* knob = ui::Picture(pad->transform(), "TouchpadKnob", "knob",
                                   {ui::kCenter, {0, 0}, {150, 150}}, {1, 1, 1, 0.5f});
    // The joystick sits on the pad, which covers the touch area, and only moves the knob as its
    // handle. The session gets the pad, so switching that off takes the knob with it.
    auto* stick = pad->AddComponent<eng::OnScreenJoystick>();
    stick->handle = knob->GetComponent<eng::RectTransform>();
    ui.touchpad = pad;
}

// The run button moves to its custom position on missions without auto-attack.
void RunButton(UIManagerObject& ui, Transform& c, eng::Ref<GameObject> player) {
    eng::Button* run = ui::Button(c, "RunButton", "", {ui::kBottomRight, {-430, 150}, {150, 150}},
                                  Press(player, "Run"));
    run->GetComponent<eng::Image>()->SetSprite("circle_button");
    // The icon on the button shows the gait: two chevrons running, one walking.
    ui.run = "run";
    // Both names must be set before the icon is made, since the icon starts with the walking one.
    ui.walk = "walk";
    ui.runbutton = ui::Icon(run->transform(), "RunIcon", ui.walk, 90);
    GameObject* custom =
        ui::Panel(c, "RunButtonCustomPosition", {ui::kBottomRight, {-200, 430}, {150, 150}},
                  eng::Color::Clear());
    // This panel is only an invisible marker for a position. It must not take pointer hits, or it
    // would swallow presses over an area where nothing is seen.
    custom->GetComponent<eng::Image>()->SetRaycastTarget(false);
    // The two lists are filled as a pair: entry i of customPosition is the other place for entry i
    // of originalButton, so neither may get an entry without the other.
    ui.originalButton.push_back(run->GetComponent<eng::RectTransform>());
    ui.customPosition.push_back(custom->GetComponent<eng::RectTransform>());
}

void ActionButtons(UIManagerObject& ui, Transform& c, eng::Ref<GameObject> player) {
    GameObject* attack =
        &ui::Button(c, "AttackButton", "BITE", {ui::kBottomRight, {-200, 200}, {230, 230}},
                    Press(player, PredatorInput::kRandomAttackButton))
             ->gameObject();
    attack->GetComponentInChildren<eng::Text>()->SetFontSize(72);  // inside the round face
    attack->GetComponent<eng::Image>()->SetSprite("circle_button");
    ui.attackbutton = attack;
    // The hint sits on a backdrop above the buttons, inside the screen.
    GameObject* tutorial = ui::Tip(c, "AttackTutorial", "Tap BITE when you are close!",
                                   {ui::kBottomRight, {-340, 610}, {600, 70}});
    tutorial->SetActive(false);
    ui.attackTutorial = tutorial;
    RunButton(ui, c, player);
    eng::Button* jump = ui::Button(c, "JumpButton", "", {ui::kBottomRight, {-430, 330}, {140, 100}},
                                   Press(player, "Jump"));
    ui::Icon(jump->transform(), "JumpIcon", "jump", 80);
    // Each row names the object, its label, the input button it presses and the session field that
    // receives it; the member pointer lets one loop fill three different fields.
    struct Named {
        const char* name;
        const char* label;
        const char* button;
        eng::Ref<GameObject> UIManagerObject::*field;
    } actions[] = {{"DrinkWater", "DRINK", "DrinkWater", &UIManagerObject::DrinkWater},
                   {"EatButton", "EAT", "EatAnimal", &UIManagerObject::EatButton},
                   {"LieDown", "REST", "LieDown", &UIManagerObject::LieDown}};
    // The buttons go leftwards from x -650 to -830 and -1010; at 160 wide, steps of 180 leave gaps
    // of 20.
    float x = -650;
    for (const Named& a : actions) {
        GameObject* b = &ui::Button(c, a.name, a.label, {ui::kBottomRight, {x, 120}, {160, 90}},
                                    Press(player, a.button))
                             ->gameObject();
        b->SetActive(false);  // gameplay shows them where they apply
        ui.*a.field = b;
        x -= 180;
    }
}

// The five ability buttons press the crocodile's abilities; each shows its charges, and its
// fill gauge (the first child) while the ability runs or refills.
void Abilities(UIManagerObject& ui, Transform& c, eng::Ref<GameObject> player) {
    // These session fields all hold button objects, including VenomEffectValue and AirFireEffect,
    // whose names do not say so.
    eng::Ref<eng::GameObject> UIManagerObject::*const buttons[] = {
        &UIManagerObject::fireEffectButton, &UIManagerObject::snowEffectbutton,
        &UIManagerObject::FireBallButton, &UIManagerObject::VenomEffectValue,
        &UIManagerObject::AirFireEffect};
    void (StartElesticAttack::*const press[])() = {
        &StartElesticAttack::PlayFireEffect, &StartElesticAttack::PlaySnowEffect,
        &StartElesticAttack::FireBallEffect, &StartElesticAttack::PlayVenomEffect,
        &StartElesticAttack::PlayAirFireEffect};
    for (int i = 0; i < 5; ++i) {
        std::string name = kAbilityNames[i];
        // The buttons run from right to left, at x -110, -235, -360, -485 and -610, so the first
        // ability is nearest the edge; 110 wide in steps of 125 leaves gaps of 15.
        eng::Image* bg = ui::Picture(
            c, name, "circle_button",
            {ui::kBottomRight, {-110.0f - 125.0f * static_cast<float>(i), 470}, {110, 110}},
            {0.25f, 0.2f, 0.15f, 0.85f});
        // The face is made as a picture and not with ui::Button, so it is told to take pointer
        // hits here and gets its Button component by hand.
        bg->SetRaycastTarget(true);
        auto* button = bg->gameObject().AddComponent<eng::Button>();
        bg->gameObject().AddComponent<eng::ButtonShortcut>()->key = kAbilityKeys[i];
        // The method is copied out of the table because the listener outlives this function and
        // its local array.
        auto op = press[i];
        button->onClick.AddListener([player, op] {
            GameObject* p = player.Get();
            if (auto* predator = p ? p->GetComponent<StartElesticAttack>() : nullptr)
                (predator->*op)();
        });
        // The gauge has to be created before the icon and the count, since creation order makes it
        // the first child, the one that is switched on and off.
        Gauge(bg->transform(), name + "Fill", {ui::kStretch, {0, 0}, {-10, -10}},
              {1, 0.55f, 0.15f, 0.9f}, true)
            ->gameObject()
            .SetActive(false);  // first child: shown while the ability runs or refills
        ui::Icon(bg->transform(), name + "Icon", kAbilityIcons[i], 62);
        // The counts are appended in ability order, so entry i belongs to ability i.
        ui.AllAbilityCount.push_back(ui::Label(bg->transform(), name + "Count", "1",
                                               {ui::kTopRight, {-10, -10}, {50, 40}}, 30));
        ui.*buttons[i] = &bg->gameObject();
    }
}

// The level timer and its ticking sound; returns the countdown for the time-up text.
TimeController& Timer(UIManagerObject& ui, Transform& c) {
    GameObject* timer = ui::Panel(c, "TimerPanel", {ui::kTop, {0, kCounterRow}, {260, 80}}, kDark);
    eng::Text* time =
        ui::Label(timer->transform(), "TimeCounterText", "200", {ui::kStretch, {0, 0}, {0, 0}}, 52);
    // The pulse is only prepared here; with automatic play off, the digits stay still until
    // something plays it.
    Pulse(time->gameObject(), "TimerPulse", 0.5f, true, 1.0f, 1.25f)->playAutomatically = false;
    auto* tick = timer->AddComponent<eng::AudioSource>();
    tick->clip = SoundBank::Get("timer_tick");
    tick->loop = true;
    // The countdown sits on the controls canvas and not on the timer panel, so hiding the panel
    // alone does not switch it off.
    auto* countdown = c.gameObject().AddComponent<TimeController>();
    countdown->timecounterText = time;
    countdown->timerSound = tick;
    ui.timerText = time;
    return *countdown;
}

// Three panels share the place right of the timer: enemies, destruction points and free-mode
// points. Only the enemies' panel starts visible, and whoever shows another one has to hide it, or
// they overlap.
void Counters(const GamePlayControllers& k, Transform& c) {
    GameObject* enemies = ui::Panel(c, "EnemyCounterPanel",
                                    {ui::kTop, {kCounterSide, kCounterRow}, {260, 80}}, kDark);
    ui::Label(enemies->transform(), "EnemyLabel", "ENEMIES", {kMidLeft, {70, 0}, {130, 60}}, 26);
    k.tracker.enemytext =
        ui::Label(enemies->transform(), "EnemyText", "0", {kMidRight, {-50, 0}, {90, 70}}, 48);
    GameObject* destruction =
        ui::Panel(c, "DestructionPanel", {ui::kTop, {kCounterSide, kCounterRow}, {320, 80}}, kDark);
    k.tracker.destructionPointText = ui::Label(destruction->transform(), "DestructionPointText",
                                               "0 / 0", {ui::kStretch, {0, 0}, {0, 0}}, 44);
    // This label is a child of the destruction panel, so it can only be seen while that panel is
    // shown.
    k.tracker.destructionPointAnim =
        ui::Label(destruction->transform(), "DestructionPointAnim", "",
                  {ui::kBottom, {0, -40}, {300, 60}}, 40, {1, 0.9f, 0.3f, 1});
    destruction->SetActive(false);
    // Free mode has no timer: its experience bar takes the timer's place.
    GameObject* points =
        ui::Panel(c, "PointCounter", {ui::kTop, {kCounterSide, kCounterRow}, {260, 80}}, kDark);
    ui::Label(points->transform(), "PointCounterText", "0", {ui::kStretch, {0, 0}, {0, 0}}, 48);
    points->SetActive(false);  // shown by the free-mode scoring
    k.session.pointcounter = points;
}

void Effects(UIManagerObject& ui, Transform& c) {
    GameObject* effect =
        &ui::Label(c, "TextEffect", "+", {ui::kTop, {kCounterSide, kCounterRow - 75}, {200, 60}},
                   44, {1, 0.9f, 0.3f, 1})
             ->gameObject();
    Pulse(*effect, "TextEffectPop", 1.0f, false, 1.0f, 1.3f);
    effect->SetActive(false);
    // The \"+\" sits 75 below the counters' row, at y -225, under whichever counter is showing.
    ui.textEffect = effect;
    const char* words[] = {"PERFECT!", "AWESOME!", "GREAT BITE!"};
    for (int i = 0; i < 3; ++i) {
        GameObject* e = &ui::Label(c, "PerfectAttack" + std::to_string(i + 1), words[i],
                                   {ui::kCenter, {0, 220}, {700, 110}}, 84, {1, 0.8f, 0.2f, 1})
                             ->gameObject();
        e->SetActive(false);
        // Despite its name the list holds the praise texts, not sounds. All three lie on the same
        // spot in the middle of the screen, so they are meant to be shown one at a time.
        ui.PerfactAttacksound.push_back(e);
    }
}

// The picture is square and this is its side. A texture limit of 1 gives 128 and 2 gives 64; at 3
// the shift would give 32, and the lower bound in MiniMap keeps it at 64.
constexpr int kMinimapTextureSize = 256;  // pixels, at full texture quality

// The minimap: a camera above the crocodile draws the ground into "minimap", shown round in
// the corner with the marked creatures as dots and the crocodile as an arrow in the middle.
void MiniMap(UIManagerObject& ui, Transform& c, eng::Ref<GameObject> player) {
    GameObject* map = ui::Panel(c, "MiniMap", {ui::kTopRight, {-150, -150}, {240, 240}}, kDark);
    map->GetComponent<eng::Image>()->SetSprite("circle");
    map->AddComponent<eng::CanvasGroup>();
    ui.MiniMap = map;
    // The sprite name refers to the render texture \"minimap\", the same name the camera below
    // gets as its target; if one changes, so must the other.
    eng::Image* view = ui::Picture(map->transform(), "MiniMapView", "rt:minimap circle",
                                   {ui::kStretch, {0, 0}, {-12, -12}});
    // The camera is made without a parent, so it is not part of the canvas and does not go
    // inactive with it.
    GameObject* camObject = c.gameObject().scene().CreateObject("MiniMapCamera");
    auto* cam = camObject->AddComponent<eng::Camera>();
    cam->targetTexture = "minimap";
    // Lower texture quality halves the map's picture per level dropped (and with it what
    // is big enough on it to be drawn).
    cam->targetTextureSize =
        std::max(64, kMinimapTextureSize >> eng::QualitySettings::current().textureLimit);
    cam->clearFlags = eng::CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.1f, 0.2f, 0.12f, 1};
    // Everything but the UI layer is drawn, which keeps the canvases out of the map's picture.
    cam->cullingMask = ~(1u << gamelayers::kUi);
    cam->depth = -5;
    auto* mini = view->gameObject().AddComponent<eng::MinimapView>();
    mini->camera = cam;
    // Without a crocodile the map is still built, and its view simply gets no player to follow.
    if (GameObject* p = player.Get()) mini->player = &p->transform();
    ui::Picture(map->transform(), "MiniMapPlayer", "triangle", {ui::kCenter, {0, 0}, {28, 28}},
                {1, 1, 1, 1});
}

void Corner(UIManagerObject& ui, Transform& c, eng::Ref<GameObject> player) {
    MiniMap(ui, c, player);
    eng::Image* hint = ui::Picture(c, "HintImage", "", {ui::kTopRight, {-360, -90}, {120, 120}});
    hint->gameObject().SetActive(false);  // the tutorials show it
    ui.hintImage = hint;
    eng::Button* gift =
        ui::Button(c, "GiftButton", "GIFT", {ui::kTopRight, {-150, -340}, {190, 110}},
                   Session(&UIManagerObject::WatchVideoForGift));
    // The time text is a child of the gift button, so it is hidden and shown with it.
    ui.giftTimeText =
        ui::Label(gift->transform(), "GiftTimeText", "", {ui::kBottom, {0, -25}, {220, 40}}, 30);
    gift->gameObject().SetActive(false);
    ui.giftBtn = &gift->gameObject();
    eng::Button* pause = ui::Button(c, "PauseButton", "", {ui::kTopRight, {-420, -60}, {100, 90}},
                                    Session(&UIManagerObject::ShowPauseMenu));
    ui::Icon(pause->transform(), "PauseIcon", "pause", 70);
}

// Makes a canvas on the UI layer. The layer matters: the UI camera draws nothing else, and the
// minimap's camera leaves it out.
GameObject* Canvas(eng::Scene& scene, const char* name, int order) {
    GameObject* go = scene.CreateObject(name);
    ui::Canvas(*go, order);
    go->SetLayer(gamelayers::kUi);
    return go;
}

// The target button, and the video button that a strike's reward offers (hidden until then).
void StrikeButtons(Transform& c, eng::Ref<GameObject> player) {
    // Without a crocodile neither button is made; with one that has no StartElesticAttack, only
    // the target button is.
    GameObject* croc = player.Get();
    if (!croc) return;
    AddTargetButton(c, *croc);
    auto* predator = croc->GetComponentInChildren<StartElesticAttack>();
    if (!predator) return;
    eng::Ref<StartElesticAttack> ref(predator);
    GameObject* video =
        &ui::Button(c, "VideoButton", "", {ui::kBottomRight, {-880, 300}, {160, 110}}, [ref] {
             if (StartElesticAttack* p = ref.Get()) p->WatchVideo();
         })->gameObject();
    ui::Icon(video->transform(), "VideoIcon", "video", 90);
    video->SetActive(false);
    // The attack component itself gets the video button, unlike the other controls, which go to
    // the session.
    predator->VideoButton = video;
}

// Fills the controls canvas in a fixed order, with the tutorials after the controls they point at.
// Its sorting order of 10 puts it above the coins' canvas, which has 5. The countdown made on the
// way is returned because the panels need it.
TimeController& Controls(const GamePlayControllers& k, eng::Scene& scene,
                         eng::Ref<GameObject> player) {
    GameObject* canvas = Canvas(scene, "RCC_Canvas", 10);
    Transform& c = canvas->transform();
    k.session.rcc_canvas = canvas;
    Stick(k.session, c);
    Vitals(k.session, c);
    ActionButtons(k.session, c, player);
    Abilities(k.session, c, player);
    TimeController& countdown = Timer(k.session, c);
    Counters(k, c);
    Effects(k.session, c);
    Corner(k.session, c, player);
    StrikeButtons(c, player);
    BuildGamePlayTutorials(k, c);  // over the controls its hands point at
    BuildProgressionHud(k, c);
    // On the controls canvas, the pad's pointer comes back with every panel that hides them.
    AddPadPointer(c);
    return countdown;
}

void Hud(const GamePlayControllers& k, eng::Scene& scene) {
    GameObject* canvas = Canvas(scene, "HudCanvas", 5);
    // The coins have a canvas of their own, apart from the controls. The destruction cut scene
    // hides this one while it plays, so anything added here disappears then too.
    k.session.HudCanvas = canvas;
    GameObject* coins =
        ui::Panel(canvas->transform(), "CoinsShow", {ui::kTopLeft, {160, -150}, {220, 70}}, kDark);
    ui::Picture(coins->transform(), "CoinIcon", "coin", {kMidLeft, {35, 0}, {50, 50}},
                {1, 0.85f, 0.2f, 1});
    // The level controller gets the text and the panel separately, so it can change the amount and
    // show the panel, which starts hidden.
    k.levels.coinAdd =
        ui::Label(coins->transform(), "CoinsText", "0", {kMidRight, {-70, 0}, {120, 60}}, 40);
    coins->SetActive(false);
    k.levels.coinsShow = coins;
}

void UiCamera(UIManagerObject& ui, eng::Scene& scene) {
    GameObject* go = scene.CreateObject("UICamera");
    auto* cam = go->AddComponent<eng::Camera>();
    cam->depth = 10;
    // Clearing only the depth keeps the picture already drawn by other cameras, so the interface
    // is laid over the world instead of replacing it.
    cam->clearFlags = eng::CameraClearFlags::Depth;
    cam->cullingMask = 1u << gamelayers::kUi;  // draws the canvases only
    ui.uicamera = cam;
}

}  // namespace

// The player may be null: the helpers check for it, leaving out the strike buttons and the map's
// player, while the crocodile's other buttons stay but do nothing. The three panel builders come
// last, after the controllers have received the HUD objects.
void BuildGamePlayHud(eng::Scene& scene, const GamePlayControllers& c, GameObject* player) {
    UiCamera(c.session, scene);
    Hud(c, scene);
    TimeController& countdown = Controls(c, scene, player);
    BuildGamePlayPanels(scene, c, countdown);
    BuildLevelCompletePanel(scene, c);
    BuildProgressionPanels(scene, c);
}
