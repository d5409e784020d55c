/*
 * Builds a small playable world for creature tests and steps it frame by frame. The constructor
 * stores the chosen setup in the preferences, then loads a scene whose build callback creates the
 * ground, crocodile, camera, level, objective tracker and session UI, and fills the pointers tests
 * use. After that, tests spawn prey, advance real or game time, and read the outcome from the
 * components or from the analytics and vibration records.
 */
#include "CreaturesTestSupport.h"

#include "gameplay/LevelIntro.h"
#include "gameplay/LevelManger.h"
#include "gameplay/ObjectiveHandler.h"
#include "gameplay/PredatorAnimal.h"
#include "gameplay/PredatorInput.h"
#include "gameplay/StartElesticAttack.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/packages/Vibration.h"
#include "platform/physics/BoxCollider.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"
#include "scenes/PlayerFactory.h"
#include "scenes/PreyTemplates.h"
#include "session/UIManagerObject.h"

namespace creatures {

using eng::GameObject;

namespace {
// The object is already inactive when returned, so components the caller adds land on a
// switched-off object.
GameObject* Hidden(eng::Scene& s, const char* name, eng::Transform* parent = nullptr) {
    GameObject* go = s.CreateObject(name, parent);
    go->SetActive(false);
    return go;
}
}  // namespace

CreatureWorld::CreatureWorld(const LevelSetup& setup) : app_(std::make_unique<eng::Application>()) {
    PrefsManager::SetGameMode(setup.mode);
    PrefsManager::SetCurrentLevel(setup.number);
    PrefsManager::CurrentGlasses(setup.glasses);
    PrefsManager::CurrentNeckBand(setup.neckBand);
    // The setup is captured by value because the registered callback is kept by the application,
    // while the constructor's argument is only a reference.
    app_->scenes().Register({"GamePlay", [this, setup](eng::Scene& s) { BuildScene(s, setup); }});
    app_->scenes().LoadSceneNow(0);
    scene_ = app_->scenes().activeScene();
    app_->Step();
    ui->SkipObjectivePanel();  // the statement freezes time; tests play at once
    // Waits until the tracker holds the level intro, so a test that asked for the hand-over starts
    // with its objectives in place.
    if (setup.handOver) RunUntil([this] { return tracker->CurrentLevelIntro.Get(); }, 1);
}

CreatureWorld::~CreatureWorld() = default;

// Order matters: the camera and level manager refer to the player, and BuildLevelRoot writes into
// the level manager, so each must exist first.
void CreatureWorld::BuildScene(eng::Scene& s, const LevelSetup& setup) {
    GameObject* ground = s.CreateObject("Ground");
    // The box is 1 high and centred at -0.5, which puts the walking surface at y = 0.
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<eng::BoxCollider>()->SetSize({1000, 1, 1000});

    player = BuildPlayerCrocodile(s, nullptr);
    animal = player->GetComponent<PredatorAnimal>();
    input = player->GetComponent<PredatorInput>();
    predator = player->GetComponent<StartElesticAttack>();
    camera = s.CreateObject("FollowCamera");
    AddFollowCamera(*camera, *player);

    GameObject* managers = s.CreateObject("Managers");
    level = managers->AddComponent<LevelManger>();
    level->Players = {player};
    level->freeLookCamera = camera;
    BuildLevelRoot(s, setup);
    tracker = managers->AddComponent<ObjectiveHandler>();
    GameObject* enemyPanel = s.CreateObject("EnemyPanel");
    tracker->enemytext =
        s.CreateObject("EnemyText", &enemyPanel->transform())->AddComponent<eng::Text>();
    GameObject* destructionPanel = Hidden(s, "DestructionPanel");
    tracker->destructionPointText =
        s.CreateObject("PointsText", &destructionPanel->transform())->AddComponent<eng::Text>();
    tracker->destructionPointAnim = Hidden(s, "PointsPop")->AddComponent<eng::Text>();
    BuildSession(s);
}

void CreatureWorld::BuildLevelRoot(eng::Scene& s, const LevelSetup& setup) {
    GameObject* root = Hidden(s, "Level");
    intro = root->AddComponent<LevelIntro>();
    // The short delay lets the hand-over happen within the constructor's wait; the huge one keeps
    // it out of any normal test.
    intro->delay = setup.handOver ? 0.05f : 1e6f;
    intro->DelayTime = 1e6f;  // no statement during the test
    intro->Position = &s.CreateObject("Spawn", &root->transform())->transform();
    intro->destructModePos = intro->Position;
    intro->destructionLevelPoints = setup.destructionTarget;
    Objective objective;
    objective.type = setup.enemies > 0 ? ObjectiveTypes::Kill : ObjectiveTypes::Secure;
    // Only the number of entries is set, not what they refer to. The count must not be negative,
    // since the cast would turn it into an enormous size.
    objective.AsociatedObjects.resize(static_cast<size_t>(setup.enemies));
    intro->LevelProperties.All = {objective};
    intro->LevelProperties.levelType = setup.type;
    level->Levels.assign(20, {});
    // Level numbers start at 1 and wrap after 20: 1 goes to slot 0, 20 to slot 19 and 21 to slot 0
    // again, while zero or less counts as 1. The other slots stay empty.
    level->Levels[static_cast<size_t>(std::max(1, setup.number) - 1) % 20] = root;
}

// Supplies stand-alone widgets for the UI manager's fields. Menus, warnings and effects start
// hidden, so a test can tell that one was shown by its becoming active.
void CreatureWorld::BuildSession(eng::Scene& s) {
    GameObject* go = s.CreateObject("Session");
    ui = go->AddComponent<UIManagerObject>();
    GameObject* health = s.CreateObject("HealthBar");
    healthFill = health->AddComponent<eng::Image>();
    ui->healthBar = health;
    GameObject* stamina = s.CreateObject("StaminaBar");
    staminaFill = stamina->AddComponent<eng::Image>();
    ui->staminaBar = stamina;
    ui->warningImage = Hidden(s, "Warning")->AddComponent<eng::Image>();
    ui->runbutton = s.CreateObject("RunButton")->AddComponent<eng::Image>();
    ui->run = "run";
    ui->walk = "walk";
    ui->levelFailMenu = Hidden(s, "LevelFailMenu");
    failText = s.CreateObject("FailReason")->AddComponent<eng::Text>();
    ui->LevelfailSetment = failText;
    ui->levelCompleteMenu = Hidden(s, "LevelCompleteMenu");
    ui->attackTutorial = Hidden(s, "AttackTutorial");
    ui->PerfactAttacksound = {Hidden(s, "Perfect"), Hidden(s, "Awesome")};
    GameObject* points = s.CreateObject("PointCounter");
    s.CreateObject("PointsValue", &points->transform())->AddComponent<eng::Text>();
    ui->pointcounter = points;
    ui->smokeEffect = Hidden(s, "Smoke");
}

// An unknown kind fails the running test but does not stop it, so the caller gets null and must
// check before using the result. A known one is placed turned half a circle about the y axis.
GameObject* CreatureWorld::Spawn(std::string_view kind, eng::Vec3 at) {
    const eng::Template* t = FindPreyTemplate(kind);
    EXPECT_NE(t, nullptr) << kind;
    if (!t) return nullptr;
    return eng::Instantiate(*t, at, eng::Quat::Euler(0, 180, 0));
}

void CreatureWorld::RunFor(double seconds) {
    // Runs whole frames on the real clock, which moves on even while game time is frozen. The
    // small slack absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999, which would
    // otherwise cost an eleventh frame for one second.
    double end = app_->time().realtimeSinceStartup + seconds - 1e-9;
    while (app_->time().realtimeSinceStartup < end) app_->Step();
}

// Needs game time to be moving: while it is frozen the end is not reached and the loop keeps
// stepping.
void CreatureWorld::RunForGameTime(double seconds) {
    double end = app_->time().time + seconds - 1e-9;
    while (app_->time().time < end) app_->Step();
}

int CreatureWorld::ErrorsStartingWith(std::string_view prefix) const {
    int n = 0;
    // Searching backwards from position 0 can match only at the start of the name, which makes
    // this a prefix test.
    for (const eng::AnalyticsEvent& e : eng::AnalyticsRecorder::Current().events())
        if (e.kind == eng::AnalyticsEvent::Kind::Error && e.name.rfind(prefix, 0) == 0) ++n;
    return n;
}

std::string CreatureWorld::FirstErrorStartingWith(std::string_view prefix) const {
    for (const eng::AnalyticsEvent& e : eng::AnalyticsRecorder::Current().events())
        if (e.kind == eng::AnalyticsEvent::Kind::Error && e.name.rfind(prefix, 0) == 0)
            return e.name;
    // An empty result means no recorded error matched.
    return {};
}

int CreatureWorld::vibrations() const {
    return eng::Vibration::Get().requestCount();
}

}  // namespace creatures
