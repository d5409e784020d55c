/*
 * Turns level content into scene objects: one inactive root for each level, and on request an
 * inactive set of wreckable props for a single level. LevelRoot puts a LevelIntro on the root
 * first and hands it by reference to the helpers, which build their part of the tree and record in
 * it what they made. Their order matters, because later steps look up earlier ones by group name:
 * actor builders search the root for "Targets" and "Checkpoints", and HideInDestruction searches
 * it for "Actors". Creature builds targets, bystanders and props alike from the prey templates.
 */
#include "scenes/LevelRoots.h"

#include <string>
#include <vector>

#include <spdlog/spdlog.h>
#include "gameplay/LevelContent.h"
#include "gameplay/LevelIntro.h"
#include "gameplay/ObjectiveStage.h"
#include "gameplay/Progressed.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/LevelActors.h"
#include "scenes/PreyTemplates.h"

using eng::GameObject;
using eng::Vec3;

namespace {

constexpr float kCheckpointHeight = 8;
constexpr float kIntroCameraDepth = 5;  // drawn over the follow camera while the intro runs

// Makes a new material on each call, so anything that should share one has to keep the pointer, as
// Kit does.
eng::MaterialPtr Paint(eng::Color c, eng::Color glow = eng::Color::Black()) {
    auto m = std::make_shared<eng::Material>();
    m->color = c;
    m->emissionColor = glow;
    return m;
}

// Made once per BuildLevelRoots call and shared by the checkpoints of its levels. Ring radius and
// beam height are 1 so that Checkpoint can size them by scale alone.
struct Kit {
    eng::MeshPtr ring = eng::MeshFactory::Cylinder(1, 0.15f, 24);
    eng::MeshPtr beam = eng::MeshFactory::Cylinder(0.3f, 1, 8);
    eng::MaterialPtr checkpointPaint = Paint({1, 0.85f, 0.2f}, {0.9f, 0.7f, 0.1f});
};

eng::Quat Yaw(float degrees) {
    return eng::Quat::Euler(0, degrees, 0);
}

GameObject* Point(eng::Scene& scene, eng::Transform& parent, const std::string& name,
                  const SpawnSpec& spawn) {
    GameObject* go = scene.CreateObject(name, &parent);
    go->transform().SetPositionAndRotation(spawn.position, Yaw(spawn.yaw));
    return go;
}

// A placed creature or prop of the content, built from its kind's template. An unknown kind
// (a typo in the content) leaves an empty marker in its place, so the level still builds.
GameObject* Creature(eng::Scene& scene, eng::Transform& parent, const TargetSpec& t, int index) {
    GameObject* go = nullptr;
    if (const eng::Template* tpl = FindPreyTemplate(t.kind)) {
        go = eng::Instantiate(*tpl, t.position, Yaw(0), &parent);
    } else {
        spdlog::error("level content: unknown kind '{}'", t.kind);
        go = scene.CreateObject(t.kind, &parent);
        go->transform().SetPosition(t.position);
    }
    // The kind has to stay at the front of the name: the police chase picks its officers by the
    // prefix "police", so the third target of that kind may be "police3".
    go->SetName(t.kind + std::to_string(index));
    return go;
}

void IntroCamera(eng::Scene& scene, GameObject& root, const LevelSpec& def, LevelIntro& intro) {
    GameObject* rig = scene.CreateObject("IntroRig", &root.transform());
    eng::Quat yaw = Yaw(def.spawn.yaw);
    // The camera offset turns with the spawn's facing. With the spawn at (10, 0, 5) and an offset
    // of (0, 3, -6), yaw 0 puts the eye at (10, 3, -1) and yaw 180 at (10, 3, 11).
    Vec3 eye = def.spawn.position + yaw * def.introCamera;
    rig->transform().SetPosition(eye);
    rig->transform().LookAt(def.spawn.position + Vec3{0, 1, 0});
    GameObject* cam = scene.CreateObject("IntroCamera", &rig->transform());
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->depth = kIntroCameraDepth;
    rig->SetActive(false);
    intro.CamDummie = rig;
    intro.Cam = camera;
    // This assignment replaces the whole list, so anything that adds to ToEnable must run after
    // this function.
    intro.ToEnable = {rig};
}

// A checkpoint: a trigger box that reports its objective, with a glowing ring and beam.
GameObject* Checkpoint(eng::Scene& scene, eng::Transform& parent, const Kit& kit,
                       const CheckpointSpec& c, int index) {
    GameObject* go = scene.CreateObject("Checkpoint" + std::to_string(index), &parent);
    go->transform().SetPosition(c.position);
    auto* box = go->AddComponent<eng::BoxCollider>();
    // The radius is half the side of a square box: radius 3 gives a 6 by 8 by 6 trigger. Its
    // corners reach about 4.2 from the centre, a little outside the drawn ring.
    box->SetSize({c.radius * 2, kCheckpointHeight, c.radius * 2});
    box->SetIsTrigger(true);
    go->AddComponent<Progressed>();
    GameObject* ring = scene.CreateObject("Ring", &go->transform());
    ring->transform().SetLocalPosition({0, 0.1f, 0});
    ring->transform().SetLocalScale({c.radius, 1, c.radius});
    ring->AddComponent<eng::MeshRenderer>(kit.ring, kit.checkpointPaint);
    GameObject* beam = scene.CreateObject("Beam", &go->transform());
    // Raised by half its height, 4, so that the beam of height 8 stands on the checkpoint's
    // position instead of being centred on it.
    beam->transform().SetLocalPosition({0, kCheckpointHeight / 2, 0});
    beam->transform().SetLocalScale({1, kCheckpointHeight, 1});
    beam->AddComponent<eng::MeshRenderer>(kit.beam, kit.checkpointPaint);
    return go;
}

// The objective record and the objects it counts: targets of kill objectives, checkpoints of
// the others.
void Objectives(eng::Scene& scene, GameObject& root, const LevelSpec& def, const Kit& kit,
                LevelIntro& intro) {
    GameObject* targets = scene.CreateObject("Targets", &root.transform());
    GameObject* checkpoints = scene.CreateObject("Checkpoints", &root.transform());
    intro.LevelProperties.levelType = def.levelType;
    // Runs on across the objectives, so two objectives with targets of the same kind do not
    // produce the same name.
    int targetIndex = 0;
    for (size_t k = 0; k < def.objectives.size(); ++k) {
        const ObjectiveSpec& o = def.objectives[k];
        Objective record;
        record.type = o.type;
        for (const TargetSpec& t : o.targets)
            record.AsociatedObjects.push_back(
                {false, Creature(scene, targets->transform(), t, ++targetIndex)});
        if (o.checkpoint) {
            // Names count from 1 and stages from 0: the third objective gets "Checkpoint3" and
            // stage 2. Objectives without a checkpoint leave a gap in the names.
            std::string name = "Checkpoint" + std::to_string(k + 1);
            GameObject* cp = o.reachedBy == "checkpoint"
                                 ? Checkpoint(scene, checkpoints->transform(), kit, *o.checkpoint,
                                              static_cast<int>(k) + 1)
                                 : BuildObjectiveSpot(scene, checkpoints->transform(), o, name);
            record.AsociatedObjects.push_back({true, cp});
            // The stages sit on the group, one for each objective with a checkpoint, while the
            // checkpoint itself is the object they hold.
            auto* stage = checkpoints->AddComponent<ObjectiveStage>();
            stage->stage = static_cast<int>(k);
            stage->objects = {cp};
        }
        // Pushed even when the objective has no objects, so that an index into All matches the
        // index in the content and the stage number.
        intro.LevelProperties.All.push_back(std::move(record));
    }
}

void Markers(eng::Scene& scene, GameObject& root, const LevelSpec& def) {
    GameObject* markers = scene.CreateObject("Markers", &root.transform());
    // Numbering starts afresh here, so a bystander can have the same name as an object under
    // "Targets"; the group tells them apart.
    int i = 0;
    for (const TargetSpec& t : def.creatures) Creature(scene, markers->transform(), t, ++i);
}

void HideInDestruction(GameObject& root, const LevelSpec& def, LevelIntro& intro) {
    // A name that matches no group under the root is skipped without a message.
    for (const std::string& group : def.destruction.hide)
        if (eng::Transform* t = root.transform().Find(group))
            intro.toDisableInDestructMode.push_back(&t->gameObject());
    // The scripted actors belong to the mission (a fail line must not end a wrecking run).
    if (eng::Transform* t = root.transform().Find("Actors"))
        intro.toDisableInDestructMode.push_back(&t->gameObject());
}

void Record(const LevelSpec& def, LevelIntro& intro) {
    intro.delay = def.introDelay;
    intro.disableThingDelay = def.disableThingDelay;
    // The delays change names on the way: introDelay becomes delay, while statementDelay becomes
    // DelayTime.
    intro.DelayTime = def.statementDelay;
    intro.AutoAttach = def.autoAttach;
    intro.LevelTime = def.time;
    intro.hintSprite = def.hintSprite;
    intro.Statment = def.statement;
    intro.destructionLevelPoints = def.destruction.points;
}

GameObject* LevelRoot(eng::Scene& scene, const LevelSpec& def, const Kit& kit) {
    GameObject* root = scene.CreateObject("Level" + std::to_string(def.number));
    auto* intro = root->AddComponent<LevelIntro>();
    Record(def, *intro);
    intro->Position = &Point(scene, root->transform(), "SpawnPoint", def.spawn)->transform();
    // A level without a destruction section reuses the mission's spawn, so destructModePos is set
    // either way.
    const SpawnSpec& d = def.destruction.present ? def.destruction.spawn : def.spawn;
    intro->destructModePos = &Point(scene, root->transform(), "DestructSpawnPoint", d)->transform();
    IntroCamera(scene, *root, def, *intro);
    Objectives(scene, *root, def, kit, *intro);
    Markers(scene, *root, def);
    BuildLevelActors(scene, *root, def);
    HideInDestruction(*root, def, *intro);
    root->SetActive(false);
    return root;
}

// Destructible kinds by size; the set cycles through them so that a level shows variety.
const std::vector<std::string>& PropKinds(const std::string& size) {
    static const std::vector<std::string> small = {"crate_small", "barrel_small", "pot_small",
                                                   "cone_small"};
    static const std::vector<std::string> medium = {"stall_medium", "cart_medium", "barrels_medium",
                                                    "kiosk_medium"};
    static const std::vector<std::string> large = {"hut_large", "shed_large", "watertower_large",
                                                   "container_large"};
    // Any size other than "large" or "medium", a misspelt one included, gets the small kinds.
    if (size == "large") return large;
    if (size == "medium") return medium;
    return small;
}

}  // namespace

std::vector<eng::Ref<GameObject>> BuildLevelRoots(eng::Scene& scene, const LevelContent& content) {
    Kit kit;
    std::vector<eng::Ref<GameObject>> roots;
    // Roots keep the order of the content, so the first level is at index 0 whatever its number
    // says.
    for (const LevelSpec& def : content.levels) roots.push_back(LevelRoot(scene, def, kit));
    return roots;
}

GameObject* BuildDestructionSet(eng::Scene& scene, const LevelContent& content, int level) {
    GameObject* set = scene.CreateObject("DestructionObjects");
    // The level counts positions in the list from 1 and is not compared with the number field. The
    // lower bound keeps 0 from becoming a huge index after the subtraction. Out of range, the set
    // is still returned, but empty.
    if (level >= 1 && static_cast<size_t>(level) <= content.levels.size()) {
        const DestructionSpec& d = content.levels[static_cast<size_t>(level - 1)].destruction;
        int i = 0;
        for (const PropSpec& p : d.props) {
            const std::vector<std::string>& kinds = PropKinds(p.size);
            // Picks with the count before it is raised: props 1 to 4 take kinds 0 to 3 and the
            // fifth starts again at 0. The count covers all sizes together, so a small prop after
            // one large prop starts at "barrel_small".
            const std::string& kind = kinds[static_cast<size_t>(i) % kinds.size()];
            GameObject* prop = Creature(scene, set->transform(), {kind, p.position}, ++i);
            // Replaces the name Creature gave, so a prop is called by size and number, such as
            // "Prop_small1", not by its kind.
            prop->SetName("Prop_" + p.size + std::to_string(i));
        }
    }
    set->SetActive(false);
    return set;
}
