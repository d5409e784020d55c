// The creatures: people and animals with their tags, kind flags, experience, AI and look.
#include "scenes/PreyTemplates.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "gameplay/AIShowForAttack.h"
#include "gameplay/PreyAIAgent.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/packages/AIHealthBar.h"
#include "platform/packages/CombatText.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "scenes/SoundBank.h"
#include "scenes/art/ModelLibrary.h"
#include "scenes/art/ProceduralRig.h"

using eng::GameObject;
using eng::Template;
using Temper = eng::AIAgent::Temper;

namespace {

// Which kind flag of AIShowForAttack a creature carries.
using KindFlag = bool AIShowForAttack::*;

// The recipe from which BuildCreature assembles one creature. The helpers below fill it in, and
// CreatureTemplates then adjusts single fields on its own copy. `look` has no default and is
// called unconditionally, so it must be set before the creature is built; an empty std::function
// would throw there.
struct CreatureSpec {
    std::string tag;
    KindFlag flag = nullptr;
    int experience = 0;
    // When false, AddAi is skipped: no navigation agent, health bar or damage numbers, and
    // `temper` and `attackDamage` are not read.
    bool ai = true;
    Temper temper = Temper::Timid;
    float attackDamage = 0;
    // Also the divisor that CreatureDrive uses to scale the rig's speed, so keep it above zero.
    float speed = 3.5f;  ///< running, m/s
    float radius = 0.4f, height = 1.8f;
    eng::Color marker = eng::Color::White();
    std::function<GameObject&(eng::Transform&)> look;
    const char* cry = "animal_cry";  ///< its voice when bitten (SoundBank)
};

// Captures by value, since the function is called long after this one has returned. The explicit
// `GameObject&` return type matters: without it the lambda would deduce a plain GameObject and try
// to return a copy.
std::function<GameObject&(eng::Transform&)> PersonLook(PersonKind kind, int variant = 0) {
    return [=](eng::Transform& t) -> GameObject& { return ModelLibrary::Person(t, kind, variant); };
}
std::function<GameObject&(eng::Transform&)> AnimalLook(AnimalKind kind) {
    return [=](eng::Transform& t) -> GameObject& { return ModelLibrary::Animal(t, kind); };
}

// Both branches declare a parameter with the same name, "Death", and the same transition; only its
// type differs, because it must match the way the parameter is set. That is why `ai` here has to
// agree with whether AddAi runs for the creature.
eng::AnimatorControllerPtr PreyAnimator(bool ai) {
    auto c = std::make_shared<eng::AnimatorController>("Prey");
    c->AddFloat("Speed");
    c->AddState("Idle", std::make_shared<eng::AnimationClip>("Idle", 1, true));
    c->AddState("Dead", std::make_shared<eng::AnimationClip>("Dead", 1, false));
    if (ai) {
        c->AddBool("Death");  // set by the AI when it dies
        c->AddAnyStateTransition("Dead").If("Death");
    } else {
        c->AddTrigger("Death");  // set by the bite of a scripted victim
        c->AddAnyStateTransition("Dead").If("Death");
    }
    return c;
}

void AddBody(GameObject& root, const CreatureSpec& s) {
    // Kinematic, so forces and gravity do not move it: walking creatures are moved by their
    // navigation agent and held ones by the jaw.
    root.AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    auto* capsule = root.AddComponent<eng::CapsuleCollider>();
    // A person (radius 0.4, height 1.8) is above the limit of 1.0 and stands upright; a wolf (0.4,
    // 0.9) is below it and gets the lying capsule.
    bool lying = s.height < 2 * s.radius + 0.2f;  // small animals: a capsule along the body
    if (lying) capsule->SetDirection(eng::CapsuleCollider::kAxisZ);
    capsule->SetRadius(s.radius);
    // The height stands in for the body length here: a rabbit of height 0.4 gets a capsule 0.64
    // long. The lower bound of two radii keeps the length from falling below the capsule's own
    // diameter.
    capsule->SetHeight(lying ? std::max(2 * s.radius, s.height * 1.6f) : s.height);
    // Either way the capsule's lowest point is at the root's origin: a lying one is centred one
    // radius up, a standing one half its height up.
    capsule->SetCenter({0, lying ? s.radius : s.height / 2, 0});
}

void AddAi(GameObject& root, const CreatureSpec& s) {
    auto* agent = root.AddComponent<eng::NavMeshAgent>();
    agent->SetRadius(s.radius);
    agent->SetHeight(s.height);
    auto* ai = root.AddComponent<PreyAIAgent>();
    ai->temper = s.temper;
    ai->attackDamage = s.attackDamage;
    ai->runSpeed = s.speed;
    // The cap keeps a creature whose running speed is below 1.5 from wandering faster than it
    // runs.
    ai->wanderSpeed = std::min(1.5f, s.speed);
    // Fighters notice from further away than timid or passive creatures.
    ai->detectionRadius = s.temper == Temper::Aggressive ? 12.0f : 9.0f;
    // A hurt creature cries out, on a source of its own (the root's one is the death scream,
    // switched on by the bite).
    eng::Ref<eng::AudioSource> voice =
        root.scene().CreateObject("Voice", &root.transform())->AddComponent<eng::AudioSource>();
    eng::AudioClipPtr cry = SoundBank::Get(s.cry);
    ai->onDamaged.AddListener(ai, [voice, cry](float) {
        // The voice is a separate child object, so it is looked up through its Ref at each hit and
        // skipped once it is gone.
        if (eng::AudioSource* v = voice.Get()) v->PlayOneShot(cry);
    });
    eng::Scene& scene = root.scene();
    GameObject* barObject = scene.CreateObject("HealthBar", &root.transform());
    // Both overlays are placed from the creature's height, with the numbers 0.2 above the bar: at
    // 2.2 and 2.4 for a person of 1.8.
    barObject->transform().SetLocalPosition({0, s.height + 0.4f, 0});
    auto* bar = barObject->AddComponent<eng::AIHealthBar>();
    bar->fill = barObject->AddComponent<eng::Image>();
    bar->group = barObject->AddComponent<eng::CanvasGroup>();
    ai->healthBar = bar;
    GameObject* numbers = scene.CreateObject("CombatText", &root.transform());
    numbers->transform().SetLocalPosition({0, s.height + 0.6f, 0});
    ai->combatText = numbers->AddComponent<eng::CombatText>();
}

// go's component of type T, as GetComponent finds it; `seen` keeps the last one found, so the
// components are searched again only once that one is gone.
template <class T>
T* CachedComponent(const GameObject& go, eng::Ref<T>& seen) {
    T* t = seen.Get();
    // A component already marked for destruction counts as gone. When nothing is found, `seen`
    // stays null and the next call searches again, so a component added later is still picked up.
    if (t && !t->IsDestroyPending()) return t;
    t = go.GetComponent<T>();
    seen = t;
    return t;
}

// Sets the rig's inputs from the creature's state (every frame, as the rig poses).
std::function<void(ProceduralRig&)> CreatureDrive(GameObject& creature, float speed) {
    // The lambda is mutable because CachedComponent writes to the two captured Refs. They start
    // empty and are filled on the first call, so it does not matter whether the AI and agent exist
    // yet when the drive is made.
    return [creature = eng::Ref<GameObject>(creature), speed, aiSeen = eng::Ref<eng::AIAgent>(),
            agentSeen = eng::Ref<eng::NavMeshAgent>()](ProceduralRig& r) mutable {
        GameObject* go = creature.Get();
        if (!go) return;
        auto* ai = CachedComponent(*go, aiSeen);
        auto* agent = CachedComponent(*go, agentSeen);
        eng::Transform* top = go->transform().root();
        // Held means that the topmost ancestor is another object and carries the tag "Player", as
        // for a victim hanging from the jaw. Being a child of some other level object does not
        // count.
        r.held = top && top != &go->transform() && top->gameObject().CompareTag("Player");
        // Three signs of death, since a creature without AI has no dead() to ask: a held victim
        // goes limp at once, and one whose tag was cleared to "Untagged" stays so after it is let
        // go.
        r.dead = (ai && ai->dead()) || r.held || go->CompareTag("Untagged");
        bool moving = agent && agent->isActiveAndEnabled();
        // A share of the running speed from 0 to 1: wandering at 1.5 with a running speed of 3.5
        // gives about 0.43. With the agent missing or disabled the rig stands still.
        r.speed = moving ? std::min(1.0f, agent->velocity().Length() / speed) : 0.0f;
    };
}

// Expects a fresh root, as every component is added without checking for an existing one. The
// model has to be made before its renderer and rig can be looked up.
void BuildCreature(GameObject& root, const CreatureSpec& s) {
    root.SetTag(s.tag);
    AddBody(root, s);
    auto* prey = root.AddComponent<AIShowForAttack>();
    if (s.flag) prey->*s.flag = true;
    prey->experienceAmount = s.experience;
    GameObject& model = s.look(root.transform());
    prey->renderer = model.GetComponentInChildren<eng::Renderer>(true);
    root.AddComponent<eng::Animator>()->SetController(PreyAnimator(s.ai));
    auto* voice = root.AddComponent<eng::AudioSource>();
    voice->clip = SoundBank::Get(s.cry);
    voice->SetEnabled(false);  // the scream, enabled by the bite
    root.AddComponent<eng::MinimapMarker>()->color = s.marker;
    if (s.ai) AddAi(root, s);
    // Models without a ProceduralRig are left undriven.
    if (auto* rig = model.GetComponent<ProceduralRig>()) rig->drive = CreatureDrive(root, s.speed);
}

// The lambda owns a copy of the spec, so one template can build many creatures, and later changes
// to the caller's spec do not reach it.
Template Creature(std::string name, CreatureSpec s) {
    return {name, [s](GameObject& root) { BuildCreature(root, s); }};
}

const eng::Color kPeople = eng::Color::Hex(0xff4040);
const eng::Color kAnimals = eng::Color::Hex(0xffc040);
const eng::Color kFood = eng::Color::Hex(0x40ff60);

// Speed, radius and height stay at the CreatureSpec defaults, which are a person's measures.
CreatureSpec Person(PersonKind kind, int variant, Temper temper, float damage) {
    CreatureSpec s;
    s.tag = "EatAble";
    s.flag = &AIShowForAttack::isHuman;
    s.experience = 150;
    s.temper = temper;
    s.attackDamage = damage;
    s.marker = kPeople;
    s.look = PersonLook(kind, variant);
    s.cry = "scream";
    return s;
}

// Takes the look as a function so that a model outside AnimalKind, such as the rival crocodile,
// can use it too. The result is timid and harmless until Fighter or the caller changes it.
CreatureSpec Animal(std::function<GameObject&(eng::Transform&)> look, KindFlag flag, int experience,
                    const char* tag, float radius, float height) {
    CreatureSpec s;
    s.tag = tag;
    s.flag = flag;
    s.experience = experience;
    s.radius = radius;
    s.height = height;
    s.marker = kAnimals;
    s.look = std::move(look);
    return s;
}

CreatureSpec Animal(AnimalKind kind, KindFlag flag, int experience, const char* tag, float radius,
                    float height) {
    return Animal(AnimalLook(kind), flag, experience, tag, radius, height);
}

// Works on its own copy of the spec and leaves the tag alone, so the caller has to pass
// "FightingEatAble" itself. The aggressive temper also widens the detection radius in AddAi.
CreatureSpec Fighter(CreatureSpec s, float damage, float speed) {
    s.temper = Temper::Aggressive;
    s.attackDamage = damage;
    s.speed = speed;
    return s;
}

// Makes a new list on each call, in the order that PreyKindNames reports. Each name should be used
// once, because Registry keeps only the first template of a name.
std::vector<std::pair<std::string, Template>> CreatureTemplates() {
    using A = AIShowForAttack;
    std::vector<std::pair<std::string, Template>> out;
    auto add = [&](std::string kind, CreatureSpec s) {
        out.emplace_back(kind, Creature(kind, std::move(s)));
    };
    // People: tag "EatAble".
    add("person", Person(PersonKind::Civilian, 0, Temper::Timid, 0));
    add("shopper", Person(PersonKind::Civilian, 1, Temper::Timid, 0));
    add("dockworker", Person(PersonKind::Civilian, 2, Temper::Timid, 0));
    add("zookeeper", Person(PersonKind::Civilian, 3, Temper::Timid, 0));
    add("villager", Person(PersonKind::Villager, 0, Temper::Timid, 0));
    add("poacher", Person(PersonKind::Poacher, 0, Temper::Aggressive, 4));
    add("hunter", Person(PersonKind::Hunter, 0, Temper::Aggressive, 5));
    add("police", Person(PersonKind::Police, 0, Temper::Aggressive, 4));
    CreatureSpec fisherman = Person(PersonKind::Fisherman, 0, Temper::Passive, 0);
    fisherman.ai = false;  // sits on the bank fishing: a scripted victim
    add("fisherman", fisherman);
    CreatureSpec swimmer = Person(PersonKind::SwimmingMan, 0, Temper::Timid, 0);
    // Replaces the isHuman flag set by Person, so a swimmer carries only isSwimingMan.
    swimmer.flag = &A::isSwimingMan;
    swimmer.experience = 200;
    swimmer.ai = false;  // in the water, off the navigation mesh
    add("swimmer", swimmer);

    // Animals.
    add("chicken", Animal(AnimalKind::Chicken, &A::isChicken, 50, "EatAbleAnimal", 0.25f, 0.5f));
    add("rabbit", Animal(AnimalKind::Rabbit, &A::isRabbit, 50, "EatAbleAnimal", 0.25f, 0.4f));
    add("dog", Animal(AnimalKind::Dog, &A::isDog, 100, "EatAbleAnimal", 0.35f, 0.7f));
    add("goat", Animal(AnimalKind::Goat, &A::GoatBite, 100, "EatAbleAnimal", 0.4f, 0.9f));
    add("deer", Animal(AnimalKind::Deer, &A::isDeer, 150, "EatAbleAnimal", 0.45f, 1.3f));
    add("sheep", Animal(AnimalKind::Sheep, &A::isSheep, 100, "EatAbleAnimal", 0.45f, 0.9f));
    add("zebra", Animal(AnimalKind::Zebra, &A::isZebra, 150, "EatAbleAnimal", 0.5f, 1.4f));
    add("duck", Animal(AnimalKind::Duck, &A::isDuck, 50, "EatAbleAnimal", 0.2f, 0.4f));
    CreatureSpec fish = Animal(AnimalKind::Fish, &A::isFish, 50, "EatAbleAnimal", 0.2f, 0.3f);
    fish.ai = false;  // in the water, off the navigation mesh
    add("fish", fish);
    add("wolf",
        Fighter(Animal(AnimalKind::Wolf, &A::isWolf, 100, "FightingEatAble", 0.4f, 0.9f), 8, 5));
    add("gorilla",
        Fighter(Animal(AnimalKind::Gorilla, &A::isGrollia, 200, "FightingEatAble", 0.6f, 1.7f), 15,
                3.5f));
    add("hyena",
        Fighter(Animal(AnimalKind::Hyena, &A::isHyena, 100, "FightingEatAble", 0.4f, 0.9f), 6, 5));
    // The rival's skin is fixed at 3, whichever crocodile the player has selected.
    auto rivalLook = [](eng::Transform& t) -> GameObject& { return ModelLibrary::Crocodile(t, 3); };
    add("crocodile",
        Fighter(Animal(rivalLook, &A::isCrocodile, 250, "FightingEatAble", 0.5f, 0.8f), 12, 3));
    // Killed by a bite but never held or eaten: tag "NotEatAble".
    add("wild_goat", Animal(AnimalKind::Goat, &A::GoatBite, 100, "NotEatAble", 0.45f, 0.9f));

    // Healing food: restores life, counts for nothing.
    CreatureSpec hRabbit =
        Animal(AnimalKind::Rabbit, &A::isRabbit, 50, "HealthIncrease", 0.25f, 0.4f);
    // Size and kind flag equal those of the ordinary rabbit; the tag and the marker colour set the
    // food apart.
    hRabbit.marker = kFood;
    add("healing_rabbit", hRabbit);
    CreatureSpec hChicken =
        Animal(AnimalKind::Chicken, &A::isChicken, 50, "HealthIncrease", 0.25f, 0.5f);
    hChicken.marker = kFood;
    add("healing_chicken", hChicken);

    // A pet is never bitten.
    CreatureSpec pet = Animal(AnimalKind::Dog, &A::isDog, 0, "Pet", 0.35f, 0.7f);
    pet.temper = Temper::Passive;
    add("pet_dog", pet);
    return out;
}

// Built on the first call and not changed afterwards, so pointers into it stay valid. std::less<>
// lets find() take a string_view without making a std::string.
const std::map<std::string, Template, std::less<>>& Registry() {
    static const std::map<std::string, Template, std::less<>> table = [] {
        std::map<std::string, Template, std::less<>> m;
        // emplace does not overwrite, so a creature wins over a prop of the same name.
        for (auto& [kind, t] : CreatureTemplates()) m.emplace(kind, t);
        for (auto& [kind, t] : PropTemplates()) m.emplace(kind, t);
        return m;
    }();
    return table;
}

}  // namespace

// The name must match exactly; an unknown one gives null. The pointer belongs to the registry and
// must not be deleted.
const Template* FindPreyTemplate(std::string_view kind) {
    const auto& table = Registry();
    auto it = table.find(kind);
    return it == table.end() ? nullptr : &it->second;
}

// Reads the template lists rather than the registry, whose map would sort the names: creatures
// come first and then props, each in the order they were added. The list is made once and kept.
const std::vector<std::string>& PreyKindNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [kind, t] : CreatureTemplates()) out.push_back(kind);
        for (const auto& [kind, t] : PropTemplates()) out.push_back(kind);
        return out;
    }();
    return names;
}
