#include "scenes/GamePlayTutorials.h"

#include <functional>
#include <memory>
#include <string>

#include "gameplay/GameLayers.h"
#include "gameplay/GameModes.h"
#include "gameplay/LevelContent.h"
#include "gameplay/LevelManger.h"
#include "gameplay/ObjectiveHandler.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"
#include "scenes/GamePlayHud.h"
#include "scenes/SceneBinding.h"
#include "scenes/TutorialHands.h"
#include "scenes/UiBuild.h"
#include "session/EnableAttackTutorial.h"
#include "session/HintManger.h"
#include "session/TutorialHidebutton.h"
#include "session/TutorialLevel.h"
#include "session/TutorialLevel1.h"
#include "session/TutorialLevels.h"
#include "session/UIManagerObject.h"

using eng::GameObject;
using eng::Transform;
using eng::Vec3;

namespace {

constexpr float kRecapDelay = 1;            // game seconds of play before the recap starts
constexpr float kViewpointCameraDepth = 4;  // over the follow camera, under the intro's

// One step: what it says and where its hand points (anchored on the screen).
struct Step {
    const char* text;
    ui::Place hand;
};

// Level 1 walks through life, the bite and the stick; level 3 replays steps 1 and 2 with its
// own lessons, the strike and the abilities. Step 0 is level 1's only.
const Step kLevel1Steps[] = {
    {"You are starving! Your life bar is almost empty.", {ui::kTopLeft, {95, -150}, {110, 110}}},
    {"Rabbits and chickens heal you. Get close to one and tap BITE to eat it.",
     {ui::kBottomRight, {-130, 90}, {110, 110}}},
    {"Move with the stick. Hunt the food down and eat until your life is full!",
     {ui::kBottomLeft, {300, 170}, {110, 110}}},
};
const Step kLevel3Steps[] = {
    kLevel1Steps[0],
    {"Fishermen run away. When the STRIKE button shows near one, tap it to pounce.",
     {ui::kBottomRight, {-600, 190}, {110, 110}}},
    {"Abilities breathe fire, snow and venom at prey out of reach. Try one!",
     {ui::kBottomRight, {-360, 380}, {110, 110}}},
};
constexpr const char* kViewpointText =
    "Deer graze ahead: your first hunt. Walk up to one and tap STRIKE when it shows.";

GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// A full-screen layer that lets taps through to the controls under it.
GameObject* Layer(Transform& parent, const std::string& name) {
    GameObject* go = ui::Panel(parent, name, {ui::kStretch, {0, 0}, {0, 0}}, eng::Color::Clear());
    go->GetComponent<eng::Image>()->SetRaycastTarget(false);
    return go;
}

// The text of a tutorial on the HUD's tip backdrop, well inside the screen, with the button
// that goes on and the one that skips the whole tutorial under it.
void Explanation(Transform& parent, const std::string& name, const std::string& text,
                 std::function<void()> onOk, std::function<void()> onSkip) {
    ui::TipStyle style;
    style.fontSize = 40;
    ui::Tip(parent, name, text, {ui::kCenter, {0, 215}, {1100, 60}}, style);
    ui::Button(parent, "TutorialOkButton", "GOT IT", {ui::kCenter, {250, 80}, {280, 80}},
               std::move(onOk));
    ui::Button(parent, "TutorialSkipButton", "SKIP TUTORIAL", {ui::kCenter, {-250, 80}, {340, 80}},
               std::move(onSkip));
}

template <class T>
std::function<void()> On(eng::Ref<T> ref, void (T::*op)()) {
    return [ref, op] {
        if (T* t = ref.Get()) (t->*op)();
    };
}

// Play has begun: the level is handed over and no statement holds the time.
bool Playing() {
    ObjectiveHandler* tracker = ObjectiveHandler::instance();
    UIManagerObject* ui = UIManagerObject::instance();
    GameObject* statement = ui ? ui->ObjectivePanel.Get() : nullptr;
    return tracker && tracker->Started && !(statement && statement->activeSelf()) &&
           eng::Application::Current().time().timeScale > 0;
}

eng::Routine RecapWhenPlayBegins(eng::Ref<TutorialLevel> tutorial) {
    co_await eng::WaitUntil{Playing};
    if (TutorialLevel* t = tutorial.Get()) t->ShowAfterTime(kRecapDelay);
}

void MissionSteps(UIManagerObject& ui, Transform& c) {
    GameObject* holder = Layer(c, "MissionTutorial");
    auto* tutorial = holder->AddComponent<TutorialLevel>();
    tutorial->TouchPad = ui.touchpad;
    eng::Ref<TutorialLevel> ref(tutorial);
    GameObject* panel = Hidden(Layer(holder->transform(), "TutorialStepPanel"));
    int level = PrefsManager::GetCurrentLevel();
    const Step* steps = level == tutorial::kLastLevel ? kLevel3Steps : kLevel1Steps;
    for (int k = 0; k < 3; ++k) {
        std::string name = "TutorialStep" + std::to_string(k);
        GameObject* step = Hidden(Layer(panel->transform(), name));
        Explanation(step->transform(), name, steps[k].text, On(ref, &TutorialLevel::ButtonClicked),
                    On(ref, &TutorialLevel::SkipTutorial));
        PointingHand(step->transform(), name + "Hand", steps[k].hand);
    }
    if (level == tutorial::kLastLevel)
        holder->AddComponent<SceneBinding>()->onStart = [ref] {
            TutorialLevel* t = ref.Get();
            if (t && gamemode::IsMission() && PrefsManager::GetTutorial() == 0)
                t->gameObject().scene().RunTask(RecapWhenPlayBegins(ref));
        };
}

// Between the spawn and the first prey of level 2, looking at it.
GameObject* Viewpoint(GameObject& root, const LevelSpec& level) {
    GameObject* view = root.scene().CreateObject("TutorialViewpoint", &root.transform());
    Vec3 from = level.spawn.position;
    Vec3 to = from + Vec3{0, 0, 20};
    if (!level.objectives.empty() && !level.objectives[0].targets.empty())
        to = level.objectives[0].targets[0].position;
    Vec3 flat{to.x - from.x, 0, to.z - from.z};
    // Half way there and up a little: the herd fills the middle of the screen.
    view->transform().SetPosition(from + flat * 0.5f + Vec3{0, 7, 0});
    view->transform().LookAt(to + Vec3{0, 1, 0});
    return view;
}

// The point the attack hint of level 2 is measured from: the first prey's place.
void AttackHintPoint(GameObject& root, const LevelSpec& level) {
    if (level.objectives.empty() || level.objectives[0].targets.empty()) return;
    GameObject* point = root.scene().CreateObject("AttackTutorialPoint", &root.transform());
    point->transform().SetPosition(level.objectives[0].targets[0].position);
    point->AddComponent<EnableAttackTutorial>();
}

void ViewpointLesson(const GamePlayControllers& k, Transform& c) {
    const LevelContent& content = LevelContent::Current();
    if (content.levels.size() < static_cast<size_t>(tutorial::kViewpointLevel) ||
        k.levels.Levels.size() < static_cast<size_t>(tutorial::kViewpointLevel))
        return;
    const LevelSpec& level = content.levels[tutorial::kViewpointLevel - 1];
    GameObject* root = k.levels.Levels[tutorial::kViewpointLevel - 1].Get();
    if (!root) return;
    AttackHintPoint(*root, level);
    GameObject* holder = Layer(c, "ViewpointTutorial");
    auto* lesson = holder->AddComponent<TutorialLevel1>();
    eng::Ref<TutorialLevel1> ref(lesson);
    GameObject* first = Hidden(Layer(holder->transform(), "ViewpointTutorialView"));
    Explanation(first->transform(), "ViewpointTutorial", kViewpointText,
                On(ref, &TutorialLevel1::ButtonClicked), On(ref, &TutorialLevel1::SkipTutorial));
    GameObject* cam =
        Hidden(c.gameObject().scene().CreateObject("TutorialCamera", &first->transform()));
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->depth = kViewpointCameraDepth;
    camera->farClipPlane = 600;
    camera->cullingMask = ~(1u << gamelayers::kUi);
    lesson->Camera = cam;
    lesson->position = Viewpoint(*root, level);
    // The abilities wait for level 3: level 2 is about the strike.
    UIManagerObject& ui = k.session;
    for (auto* b : {&ui.fireEffectButton, &ui.snowEffectbutton, &ui.FireBallButton,
                    &ui.VenomEffectValue, &ui.AirFireEffect})
        lesson->ObjectDiable.push_back(*b);
    if (Transform* hand = c.Find("TargetButton/Hand"))
        lesson->hideOnSkip.push_back(&hand->gameObject());
}

// Level 1 is about moving and eating: the jump comes later. Missions only: free mode keeps
// every control whatever level the profile holds.
void HideJumpInLevel1(Transform& c) {
    if (!gamemode::IsMission()) return;
    if (Transform* jump = c.Find("JumpButton"))
        jump->gameObject().AddComponent<TutorialHidebutton>();
}

eng::AnimationClipPtr Scale(const char* name, float value) {
    auto clip = std::make_shared<eng::AnimationClip>(name, 1.0f, true);
    for (auto p : {eng::AnimatedProperty::ScaleX, eng::AnimatedProperty::ScaleY}) {
        eng::AnimationCurve curve;
        curve.AddKey(0, value);
        curve.AddKey(1, value);
        clip->SetCurve("", p, std::move(curve));
    }
    return clip;
}

// Closed and opened, blended over a fifth of a second either way on the bool "Open".
eng::AnimatorControllerPtr DrawerController() {
    static const eng::AnimatorControllerPtr controller = [] {
        auto c = std::make_shared<eng::AnimatorController>("HintDrawer");
        c->AddBool("Open");
        c->AddState("Closed", Scale("DrawerClosed", 0));
        c->AddState("Opened", Scale("DrawerOpened", 1));
        c->AddTransition("Closed", "Opened").If("Open").Duration(0.2f);
        c->AddTransition("Opened", "Closed").IfNot("Open").Duration(0.2f);
        return c;
    }();
    return controller;
}

std::string HintText() {
    if (gamemode::IsFree()) return UIManagerObject::kFreeModeStatement;
    if (gamemode::IsDestruction()) return "Break as many props as you can to fill the points!";
    const LevelContent& content = LevelContent::Current();
    int level = PrefsManager::GetCurrentLevel();
    if (level < 1 || static_cast<size_t>(level) > content.levels.size()) return {};
    return content.levels[static_cast<size_t>(level - 1)].statement;
}

// A button under the health bars that opens a drawer with what the level asks for.
void HintDrawer(Transform& c) {
    GameObject* drawer = ui::Panel(c, "HintDrawer", {ui::kTopLeft, {530, -420}, {720, 190}},
                                   ui::TipStyle{}.backdrop);
    drawer->AddComponent<eng::Animator>()->SetController(DrawerController());
    drawer->transform().SetLocalScale({0, 0, 1});
    Transform& d = drawer->transform();
    ui::Label(d, "HintDrawerText", HintText(), {ui::kStretch, {0, 0}, {-40, -20}}, 30);
    eng::Button* button =
        ui::Button(c, "HintButton", "?", {ui::kTopLeft, {110, -420}, {110, 100}}, {});
    auto* hints = button->gameObject().AddComponent<HintManger>();
    hints->ObjectAnimator = drawer;
    button->onClick.AddListener(hints, [hints] { hints->ButtonClick(); });
}

}  // namespace

void BuildGamePlayTutorials(const GamePlayControllers& c, Transform& controls) {
    HintDrawer(controls);
    // Destruction mode plays the mission roots without their missions, and so without the
    // lessons that belong to them.
    if (gamemode::IsDestruction()) return;
    HideJumpInLevel1(controls);
    ViewpointLesson(c, controls);
    MissionSteps(c.session, controls);  // last: drawn over the controls it points at
}
