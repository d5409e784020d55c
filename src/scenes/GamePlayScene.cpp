#include "scenes/GamePlayScene.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ads/Data_Vesk.h"
#include "ads/firebasecall.h"

#include "gameplay/ChangeEnviroment.h"
#include "gameplay/CreatureKinds.h"
#include "gameplay/GameModes.h"
#include "gameplay/LevelContent.h"
#include "gameplay/LevelManger.h"
#include "gameplay/ObjectiveHandler.h"
#include "gameplay/StartElesticAttack.h"
#include "menus/LoadingProgress.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Random.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"
#include "scenes/AbilityEffects.h"
#include "scenes/AdServices.h"
#include "scenes/GamePlayCutScene.h"
#include "scenes/GamePlayHud.h"
#include "scenes/LevelActors.h"
#include "scenes/LevelRoots.h"
#include "scenes/LevelWorld.h"
#include "scenes/PlayerFactory.h"
#include "scenes/PreyTemplates.h"
#include "scenes/RatingPrompt.h"
#include "scenes/SceneBinding.h"
#include "scenes/SoundBank.h"
#include "scenes/UiBuild.h"
#include "scenes/art/WorldLook.h"
#include "session/UIManagerObject.h"

using eng::GameObject;
using eng::Vec3;

namespace {

constexpr float kGiftVisibleSeconds = 75;
constexpr float kGiftHiddenSeconds = 45;
constexpr float kNavCellSize = 0.5f;  // metres; the whole world is one tile
constexpr int kFreeModeRivals = 6;

// Every creature kind that walks the navigation mesh in the open world.
const std::vector<std::string>& FreeRoamers() {
    static const std::vector<std::string> kinds = creatures::InFreeMode(creatures::FreeMode::Roams);
    return kinds;
}

// The sun, with the sky, haze and ambient light of the world the level plays in.
void Sun(eng::Scene& scene, bool city) {
    GameObject* go = scene.CreateObject("Sun");
    go->transform().SetEulerAngles({50, -30, 0});
    auto* light = go->AddComponent<eng::Light>();
    if (city)
        WorldLook::City(light);
    else
        WorldLook::Jungle(light);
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

// Instances of `kind` at the given points under `parent`.
void Place(eng::Transform& parent, const std::string& kind, const std::vector<Vec3>& at) {
    const eng::Template* t = FindPreyTemplate(kind);
    if (!t) return;
    for (const Vec3& p : at) eng::Instantiate(*t, p, eng::Quat::Identity(), &parent);
}

// `count` points on the navigation mesh around `centre`; none without a mesh.
std::vector<Vec3> NavPoints(Vec3 centre, float radius, int count) {
    std::vector<Vec3> out;
    auto& nav = eng::NavigationSystem::Current();
    Vec3 p;
    for (int i = 0; i < count * 4 && static_cast<int>(out.size()) < count; ++i)
        if (nav.RandomPointInRadius(centre, radius, p)) out.push_back(p);
    return out;
}

// Points along the river's centre line, in the water.
std::vector<Vec3> RiverPoints(const JungleLayout& j, int count) {
    std::vector<Vec3> out;
    if (j.river.size() < 2) return out;
    auto& random = eng::Application::Current().random();
    for (int i = 0; i < count; ++i) {
        size_t k = static_cast<size_t>(random.Range(0, static_cast<int>(j.river.size()) - 1));
        float t = random.Value();
        eng::Vec2 a = j.river[k], b = j.river[k + 1];
        out.push_back({a.x + (b.x - a.x) * t, -0.6f, a.y + (b.y - a.y) * t});
    }
    return out;
}

// The open jungle's population: a few of every creature kind roaming the navigation mesh, the
// swimmers and fish in the river. Built when free mode starts.
eng::Template FreeModePopulation(const LevelContent& content) {
    return {"FreeModePopulation", [&content](GameObject& root) {
                constexpr int kPerKind = 3;
                const float roam = content.jungle.size * 0.45f;
                for (const std::string& kind : FreeRoamers())
                    Place(root.transform(), kind, NavPoints({0, 0, 0}, roam, kPerKind));
                for (const std::string& kind : creatures::InFreeMode(creatures::FreeMode::Swims))
                    Place(root.transform(), kind, RiverPoints(content.jungle, kPerKind));
                Place(root.transform(), "lootbox_coin", NavPoints({0, 0, 0}, roam, 4));
                Place(root.transform(), "try_animal", content.freeModeTryAnimalZones);
            }};
}

eng::MaterialPtr Sky(eng::Color tint, eng::Color ground) {
    auto m = std::make_shared<eng::Material>();
    m->SetColor("_SkyTint", tint);
    m->SetColor("_GroundColor", ground);
    return m;
}

// The hills beyond the open jungle's edge, under one of three looks picked at random for the
// run (their ground texture and the sky that goes with it). Inside the map they stay below
// the ground.
void FarHills(eng::Scene& scene, const LevelContent& content) {
    constexpr float kMargin = 400;  // metres of hills each side of the map
    const float half = content.jungle.size / 2, size = content.jungle.size + 2 * kMargin;
    GameObject* corner = scene.CreateObject("FarHillsCorner");
    corner->transform().SetPosition({-size / 2, 0, -size / 2});
    auto* env = scene.CreateObject("RandomTerrain")->AddComponent<ChangeEnviroment>();
    env->terrainTransform = &corner->transform();
    env->terraindata.size = size;
    env->terraindata.height = [half, size](float x, float z) {
        float out = std::max(std::fabs(x - size / 2), std::fabs(z - size / 2)) - half - 25;
        if (out <= 0) return -3.0f;
        return std::min(70.0f, out * 0.3f + 6 * std::sin(x * 0.021f) * std::cos(z * 0.017f));
    };
    env->TerrainTextures = {{{"grass", "mud"}}, {{"sand", "grass"}}, {{"mud", "sand"}}};
    env->skyboxes = {Sky({0.33f, 0.55f, 0.9f}, {0.35f, 0.33f, 0.28f}),
                     Sky({0.62f, 0.6f, 0.75f}, {0.45f, 0.38f, 0.3f}),
                     Sky({0.45f, 0.52f, 0.6f}, {0.3f, 0.3f, 0.28f})};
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
    for (const std::string& kind : creatures::InFreeMode(creatures::FreeMode::Reinforcement))
        if (const eng::Template* t = FindPreyTemplate(kind))
            lm.freeModeAnimalTemplates.push_back(*t);
    GameObject* coins = scene.CreateObject("AllCoins");
    coins->SetActive(false);
    Place(coins->transform(), "coin", content.freeModeCoins);
    lm.AllCoins = coins;
    // The coins come on with free mode; so does their 8 s respawn cycle.
    eng::Ref<LevelManger> manager = &lm;
    coins->AddComponent<SceneBinding>()->onStart = [manager] {
        if (LevelManger* m = manager.Get()) m->ActiveCoin();
    };
    if (!gamemode::IsFree()) return;
    FarHills(scene, content);
    // Past the hills the crocodile would fall for ever: the floor under the levels catches it.
    BuildFallOffFloor(scene.CreateObject("FreeModeEdge")->transform());
    lm.freeMode = FreeModePopulation(content);
    lm.freeModeParent = scene.CreateObject("FreeModePopulation");
    // Rival copies of the playable crocodiles; the level build hides the player's own.
    GameObject* rivals = scene.CreateObject("FreeModeAnimals");
    std::vector<Vec3> at = NavPoints({0, 0, 0}, content.jungle.size * 0.4f, kFreeModeRivals);
    for (const Vec3& p : at)
        lm.FreeModeAnimals.push_back(eng::Instantiate(*FindPreyTemplate("crocodile"), p,
                                                      eng::Quat::Identity(), &rivals->transform()));
}

// The navigation mesh of the world this run plays in, so that the prey can move.
void Navigation(eng::Scene& scene, const eng::NavMeshSource& source) {
    eng::NavMeshBuildSettings settings;
    settings.cellSize = kNavCellSize;
    settings.agentRadius = 0.4f;
    auto built = eng::NavMeshBuilder::Build(source, settings);
    if (built.ok())
        eng::NavigationSystem::Current().SetNavMesh(built.navMesh, &scene);
    else
        spdlog::error("GamePlay: navigation mesh failed: {}", built.error);
}

// The city holds levels 9-15; free mode plays the jungle.
bool PlaysInCity(const LevelContent& content) {
    if (gamemode::IsFree()) return false;
    int level = PrefsManager::GetCurrentLevel();
    if (level < 1 || static_cast<size_t>(level) > content.levels.size()) return false;
    return content.levels[static_cast<size_t>(level - 1)].city;
}

// The overlay that covers the first second of play while the level settles, with a tip.
// Built before the session: its progress bar sets the time scale to 1 when it appears.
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
    // The tip belongs to the overlay and goes with it: on a timer of its own it stayed over
    // play whenever the statement held time first (free mode opens with it).
    ui::Label(overlay->transform(), "TipText", "Bite, eat and stay alive!",
              {ui::kTop, {0, -120}, {1400, 80}}, 44);
}

void World(eng::Scene& scene, LevelManger& lm, const LevelContent& content) {
    bool city = PlaysInCity(content);
    Sun(scene, city);
    eng::NavMeshSource nav;
    lm.EnvJungle = BuildJungle(scene, content, city ? nullptr : &nav);
    lm.EnvCity = BuildCity(scene, content, city ? &nav : nullptr);
    Navigation(scene, nav);
    lm.destructionObjects = BuildDestructionSet(scene, content, PrefsManager::GetCurrentLevel());
    lm.Levels = BuildLevelRoots(scene, content);
    lm.reward = content.rewards;
    FreeModeContent(scene, lm, content);
}

// The session controller and the objective tracker, made before any widget that fills their
// fields. They wake after the loading overlay, whose bar sets the time scale to 1.
GamePlayControllers Controllers(eng::Scene& scene, LevelManger& lm) {
    GameObject* go = scene.CreateObject("UIManager");
    go->AddComponent<eng::AudioSource>();  // the statement's ticks
    auto* ui = go->AddComponent<UIManagerObject>();
    ui->giftTime = kGiftVisibleSeconds;
    ui->giftHideTime = kGiftHiddenSeconds;
    auto* tracker = scene.CreateObject("ObjectiveHandler")->AddComponent<ObjectiveHandler>();
    return {lm, *ui, *tracker};
}

// Cut-scene cameras hide the play HUD by switching off the first child of "MainCanvas": the two
// HUD canvases hang under it, so they come back as the session last left them.
void MainCanvas(eng::Scene& scene, const UIManagerObject& ui) {
    GameObject* main = scene.CreateObject("MainCanvas");
    main->SetTag("MainCanvas");
    GameObject* hud = scene.CreateObject("Hud", &main->transform());
    for (const eng::Ref<GameObject>& canvas : {ui.rcc_canvas, ui.HudCanvas})
        if (GameObject* c = canvas.Get()) c->transform().SetParent(&hud->transform(), false);
}

}  // namespace

void BuildGamePlayScene(eng::Scene& scene) {
    scene.app().Module<eng::PhysicsWorld>();
    SoundBank::EnsureSoundManager(scene);  // before the level build starts the music
    BuildAdServices(scene);                // started straight into play, without the splash
    AddScreenEvent(scene, ScreenName::GamePlay);
    const LevelContent& content = LevelContent::Current();
    // First: its creation builds the level before any other component of the scene wakes.
    auto* lm = scene.CreateObject("LevelManager")->AddComponent<LevelManger>();
    LoadingOverlay(scene);
    GamePlayControllers controllers = Controllers(scene, *lm);
    World(scene, *lm, content);
    GameObject* players = scene.CreateObject("Players");
    GameObject* player = BuildPlayerCrocodile(scene, &players->transform());
    lm->Players = {player};
    lm->freeLookCamera = FollowCamera(scene, *player);
    if (auto* predator = player->GetComponent<StartElesticAttack>())
        BuildXrayView(scene, *lm, *predator);
    BuildGamePlayHud(scene, controllers, player);
    MainCanvas(scene, controllers.session);
    BuildDestructionCutScene(scene, content, controllers);
    PlaceGamePlayAdverts(scene);
    PlaceRatingPrompt(scene);
}
