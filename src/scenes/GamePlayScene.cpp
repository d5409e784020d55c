#include "scenes/GamePlayScene.h"

#include <string>

#include "ads/Data_Vesk.h"
#include "ads/firebasecall.h"
#include "gameplay/LevelContent.h"
#include "gameplay/LevelManger.h"
#include "gameplay/ObjectiveHandler.h"
#include "menus/LoadingProgress.h"
#include "menus/LoadingScript.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"
#include "scenes/GamePlayHud.h"
#include "scenes/LevelRoots.h"
#include "scenes/LevelWorld.h"
#include "scenes/PlayerFactory.h"
#include "scenes/UiBuild.h"
#include "session/UIManagerObject.h"

using eng::GameObject;
using eng::Vec3;

namespace {

constexpr float kGiftVisibleSeconds = 75;
constexpr float kGiftHiddenSeconds = 45;
constexpr float kCutSceneSeconds = 4;

// Started straight into play (no splash), the scene brings the analytics services itself;
// they survive scene loads like the ones the splash makes.
void EnsureServices(eng::Scene& scene) {
    if (firebasecall::Instance()) return;
    GameObject* services = scene.CreateObject("AnalyticsServices");
    services->AddComponent<firebasecall>();
    services->AddComponent<Data_Vesk>();
}

void Sun(eng::Scene& scene) {
    GameObject* go = scene.CreateObject("Sun");
    go->transform().SetEulerAngles({50, -30, 0});
    auto* light = go->AddComponent<eng::Light>();
    light->intensity = 1.1f;
    light->shadows = eng::LightShadows::Soft;
}

// The follow camera rig, switched on by the level build at the spawn point.
GameObject* FollowCamera(eng::Scene& scene, GameObject& player) {
    GameObject* rig = scene.CreateObject("FreeLookCameraRig");
    GameObject* cam = scene.CreateObject("MainCamera", &rig->transform());
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>()->farClipPlane = 600;
    AddFollowCamera(*rig, player);
    rig->SetActive(false);
    return rig;
}

void FreeModeContent(eng::Scene& scene, LevelManger& lm, const LevelContent& content) {
    GameObject* spawns = scene.CreateObject("FreeModeSpawns");
    int i = 0;
    for (const SpawnSpec& s : content.freeModeSpawns) {
        GameObject* p = scene.CreateObject("FreeSpawn" + std::to_string(++i), &spawns->transform());
        p->transform().SetPositionAndRotation(s.position, eng::Quat::Euler(0, s.yaw, 0));
        lm.carPositionFreeMode.push_back(p);
        // The reinforcement comes in around the same points.
        if (i == 1)
            lm.freeModeExtraAnimalPos = p;
        else
            p->transform().SetParent(&lm.freeModeExtraAnimalPos->transform());
    }
    GameObject* coins = scene.CreateObject("AllCoins");
    auto mesh = eng::MeshFactory::Cylinder(0.5f, 0.12f, 16);
    auto gold = std::make_shared<eng::Material>();
    gold->color = {1, 0.8f, 0.2f};
    gold->emissionColor = {0.4f, 0.3f, 0.05f};
    i = 0;
    for (const Vec3& c : content.freeModeCoins) {
        GameObject* coin = scene.CreateObject("Coin" + std::to_string(++i), &coins->transform());
        coin->transform().SetPositionAndRotation(c, eng::Quat::Euler(90, 0, 0));
        coin->AddComponent<eng::MeshRenderer>(mesh, gold);
    }
    coins->SetActive(false);
    lm.AllCoins = coins;
}

// Destruction level 1 opens with a short camera flight over the props; it switches itself off.
GameObject* DestructionCutScene(eng::Scene& scene, const LevelContent& content) {
    GameObject* go = scene.CreateObject("DestructionCutScene");
    const LevelSpec& first = content.levels.front();
    go->transform().SetPosition(first.destruction.spawn.position + Vec3{0, 14, -26});
    go->transform().LookAt(first.destruction.spawn.position);
    auto* cam = scene.CreateObject("CutSceneCamera", &go->transform())->AddComponent<eng::Camera>();
    cam->depth = 6;
    auto clip = std::make_shared<eng::AnimationClip>("DestructionFlyIn", kCutSceneSeconds, false);
    clip->SetCurve("CutSceneCamera", eng::AnimatedProperty::PositionZ,
                   eng::AnimationCurve::EaseInOut(0, 0, kCutSceneSeconds, 12));
    clip->AddEvent(kCutSceneSeconds, "End");
    auto* anim = go->AddComponent<eng::Animation>();
    anim->clip = clip;
    anim->AddClip(clip);
    eng::Ref<GameObject> self = go;
    anim->BindEvent("End", *anim, [self] {
        if (GameObject* g = self.Get()) g->SetActive(false);
    });
    go->SetActive(false);
    return go;
}

// The overlay that covers the first second of a level while it settles. Built before the
// session: its progress bar sets the time scale to 1 when it appears.
void LoadingOverlay(eng::Scene& scene) {
    GameObject* canvas = scene.CreateObject("LoadingOverlayCanvas");
    ui::Canvas(*canvas, 15);
    auto* overlay = ui::Panel(canvas->transform(), "LoadingOverlay", {ui::kStretch, {0, 0}, {0, 0}},
                              {0.02f, 0.08f, 0.05f, 1});
    auto* progress = overlay->AddComponent<LoadingProgress>();
    progress->multiplaxer = 100;
    progress->slider = ui::Bar(overlay->transform(), "LoadingBar",
                               {ui::kBottom, {0, 160}, {1100, 40}}, {0.5f, 0.85f, 0.3f, 1});
    progress->ShowLoadingAmount = ui::Label(overlay->transform(), "LoadingAmount", "0%",
                                            {ui::kBottom, {0, 230}, {400, 60}}, 40);
    auto* tip = ui::Label(canvas->transform(), "TipText", "Bite, eat and stay alive!",
                          {ui::kTop, {0, -120}, {1400, 80}}, 44);
    tip->gameObject().AddComponent<LoadingScript>()->time = 3.0f;
}

void World(eng::Scene& scene, LevelManger& lm, const LevelContent& content) {
    Sun(scene);
    lm.EnvJungle = BuildJungle(scene, content);
    lm.EnvCity = BuildCity(scene, content);
    lm.destructionObjects = BuildDestructionSet(scene, content, PrefsManager::GetCurrentLevel());
    lm.Levels = BuildLevelRoots(scene, content);
    lm.reward = content.rewards;
    FreeModeContent(scene, lm, content);
}

void Session(eng::Scene& scene, const GamePlayHud& hud, GameObject* cutScene) {
    GameObject* go = scene.CreateObject("UIManager");
    go->AddComponent<eng::AudioSource>();  // the statement's ticks
    auto* ui = go->AddComponent<UIManagerObject>();
    hud.WireSession(*ui);
    ui->destructionCutScene = cutScene;
    ui->giftTime = kGiftVisibleSeconds;
    ui->giftHideTime = kGiftHiddenSeconds;
    auto* tracker = scene.CreateObject("ObjectiveHandler")->AddComponent<ObjectiveHandler>();
    hud.WireTracker(*tracker);
}

}  // namespace

void BuildGamePlayScene(eng::Scene& scene) {
    scene.app().Module<eng::PhysicsWorld>();
    EnsureServices(scene);
    const LevelContent& content = LevelContent::Current();
    // First: its creation builds the level before any other component of the scene wakes.
    auto* lm = scene.CreateObject("LevelManager")->AddComponent<LevelManger>();
    World(scene, *lm, content);
    GameObject* players = scene.CreateObject("Players");
    GameObject* player = BuildPlayerCrocodile(scene, &players->transform());
    lm->Players = {player};
    lm->freeLookCamera = FollowCamera(scene, *player);
    GameObject* cutScene = DestructionCutScene(scene, content);
    LoadingOverlay(scene);
    GamePlayHud hud = BuildGamePlayHud(scene, player);
    hud.WireLevelManager(*lm);
    Session(scene, hud, cutScene);
}
