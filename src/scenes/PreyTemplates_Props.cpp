// The things: destructible props of the three sizes, boats with a swimmer, coins, loot-box
// coins and try-a-skin zones.
#include <memory>

#include "gameplay/ExplosionObjectType.h"
#include "gameplay/InstiateSwimingMan.h"
#include "gameplay/TryAnimalForVideo.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/packages/MeshExploder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Renderer.h"
#include "scenes/PreyTemplates.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/ModelLibrary.h"

using eng::Color;
using eng::GameObject;
using eng::Template;
using eng::Vec3;

namespace {

// A body the bite volumes can hear (triggers ignore static colliders) that stays put.
void AddSolidBox(GameObject& go, Vec3 size, Vec3 center) {
    // Kinematic, so gravity and hits never move the prop, while it still counts as a moving body
    // rather than a static one.
    go.AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    auto* box = go.AddComponent<eng::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
}

// The box round what `model` draws, in the coordinates of `root`.
eng::Bounds LocalBounds(GameObject& root, GameObject& model) {
    // Used as it stands only when the model has no renderer: a box centred half a unit above the
    // root, so that the prop still gets a collider.
    eng::Bounds b(root.transform().position() + Vec3{0, 0.5f, 0}, Vec3::One());
    bool any = false;
    for (eng::Renderer* r : model.GetComponentsInChildren<eng::Renderer>(true)) {
        // The first renderer replaces the fallback box and later ones widen it. Growing the
        // fallback instead would leave a small prop with a collider larger than its drawing.
        if (any)
            b.Encapsulate(r->bounds());
        else
            b = r->bounds();
        any = true;
    }
    // Only the centre is moved into root's coordinates. The size stays as measured, so the result
    // fits a root that is neither rotated nor scaled while it is built.
    b.center = root.transform().InverseTransformPoint(b.center);
    return b;
}

// The size class comes from the look, through ModelLibrary::SizeOf, and not from the ending of the
// kind's name.
ExplosionType TypeOf(PropKind kind) {
    switch (ModelLibrary::SizeOf(kind)) {
        case PropSize::Small:
            return ExplosionType::small;
        case PropSize::Medium:
            return ExplosionType::medium;
        case PropSize::Large:
            return ExplosionType::large;
    }
    // Reached only for a value outside the three sizes, so that the function returns something on
    // each path.
    return ExplosionType::small;
}

// The order matters: the model must exist before LocalBounds can measure it, and the measured box
// then sets both the collider and the speed of the pieces.
void BuildProp(GameObject& root, PropKind kind) {
    root.SetTag("Exploder");
    root.AddComponent<ExplosionObjectType>()->explosionType = TypeOf(kind);
    GameObject& model = ModelLibrary::Prop(root.transform(), kind);
    eng::Bounds b = LocalBounds(root, model);
    AddSolidBox(root, b.size(), b.center);
    auto* exploder = root.AddComponent<eng::MeshExploder>();
    // Uses the integer value of ExplosionType, so the numbering of its enumerators matters here: 0
    // gives 6 pieces, 1 gives 11 and 2 gives 16.
    exploder->settings.pieces = 6 + 5 * static_cast<int>(TypeOf(kind));
    // Taller props burst faster: one 2 units high gets a speed of 6.
    exploder->settings.speed = 4 + b.size().y;
}

Template Prop(const std::string& kind, PropKind look) {
    // The look is captured by value because the builder runs at each instantiation, long after
    // this call has returned.
    return {kind, [look](GameObject& root) { BuildProp(root, look); }};
}

// The root carries the release component, and the child "Boat" carries the body, colliders and
// exploder. The fisherman and the swimmer hang on the root beside "Boat", so they don't depend on
// that object staying in place.
void BuildBoat(GameObject& root) {
    auto* release = root.AddComponent<InstiateSwimingMan>();
    GameObject* boat = root.scene().CreateObject("Boat", &root.transform());
    boat->SetTag("ExploderBoat");
    boat->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    // The hull needs several boxes on one body, which is why AddSolidBox, with its one body and
    // one box, isn't used here.
    for (const eng::Bounds& solid : ModelLibrary::BoatSolids(BoatKind::Rowboat)) {
        auto* box = boat->AddComponent<eng::BoxCollider>();
        box->SetCenter(solid.center);
        box->SetSize(solid.size());
    }
    ModelLibrary::Boat(boat->transform(), BoatKind::Rowboat);
    boat->AddComponent<eng::MeshExploder>()->settings.pieces = 12;
    GameObject& onBoard = ModelLibrary::Person(root.transform(), PersonKind::Fisherman, 1);
    onBoard.transform().SetLocalPosition({0, 0.2f, -0.6f});
    release->dummyMan = &onBoard;
    // The lookup runs when a boat is built, not when PropTemplates makes its list, so the list can
    // be made before "swimmer" is known. Without that template the boat is still built, but
    // SwimmimgMan is not set.
    if (const Template* swimmer = FindPreyTemplate("swimmer")) {
        GameObject* man = eng::Instantiate(*swimmer, &root.transform());
        man->transform().SetLocalPosition({2.0f, -0.6f, 0});
        // The swimmer is made in advance beside the boat, 0.6 below its origin, and stays
        // inactive; the release component holds the reference to him.
        man->SetActive(false);
        release->SwimmimgMan = man;
    }
}

eng::AnimationClipPtr SpinClip() {
    auto clip = std::make_shared<eng::AnimationClip>("Spin", 2, true);
    eng::AnimationCurve c;
    // One full turn in 2 seconds. 360 degrees looks the same as 0, so the loop restarts without a
    // visible jump; the last key must stay at the clip's length.
    c.AddKey(0, 0);
    c.AddKey(2, 360);
    clip->SetCurve("", eng::AnimatedProperty::RotationY, c);
    return clip;
}

void BuildCoin(GameObject& root, const char* tag, bool lootBox) {
    root.SetTag(tag);
    auto* trigger = root.AddComponent<eng::SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(0.8f);
    // The centre height equals the radius, so the sphere reaches from the ground to 1.6 above it.
    trigger->SetCenter({0, 0.8f, 0});
    // The spin is played on a child, so the clip turns only the drawing and leaves the root's own
    // placement alone.
    GameObject* spinner = root.scene().CreateObject("Spinner", &root.transform());
    if (lootBox) {
        ArtKit& kit = ArtKit::Current();
        ArtKit::Part(spinner->transform(), "LootBox", kit.Box(),
                     kit.Lit("loot box", Color::Hex(0x8a4fd0)), {0, 0.8f, 0}, {},
                     {0.8f, 0.6f, 0.6f});
    } else {
        ModelLibrary::Coin(spinner->transform());
    }
    GameObject& look = *spinner;
    auto* spin = look.AddComponent<eng::Animation>();
    spin->clip = SpinClip();
    spin->AddClip(spin->clip);
}

void BuildTryAnimalZone(GameObject& root) {
    root.SetTag("TryAnimal");
    auto* zone = root.AddComponent<eng::BoxCollider>();
    zone->SetIsTrigger(true);
    zone->SetSize({4, 3, 4});
    // Half the height of 3, so the zone starts at the ground.
    zone->SetCenter({0, 1.5f, 0});
    root.AddComponent<TryAnimalForVideo>()->Id = 5;
    ArtKit& kit = ArtKit::Current();
    ArtKit::Part(root.transform(), "Pad", kit.Disc(),
                 kit.Glow("try animal pad", Color::Hex(0x40c0ff), Color::Hex(0x2080ff)),
                 {0, 0.05f, 0}, {}, {3.5f, 0.05f, 3.5f});
}

}  // namespace

// Makes a new list at each call; no builder runs until a template is instantiated. Each kind is
// written twice, as the key and as the template's own name, and the two must stay equal.
std::vector<std::pair<std::string, Template>> PropTemplates() {
    return {
        {"crate_small", Prop("crate_small", PropKind::Crate)},
        {"barrel_small", Prop("barrel_small", PropKind::Barrel)},
        {"pot_small", Prop("pot_small", PropKind::Pot)},
        {"cone_small", Prop("cone_small", PropKind::TrafficCone)},
        {"stall_medium", Prop("stall_medium", PropKind::Stall)},
        {"cart_medium", Prop("cart_medium", PropKind::Cart)},
        {"barrels_medium", Prop("barrels_medium", PropKind::BarrelStack)},
        {"kiosk_medium", Prop("kiosk_medium", PropKind::Kiosk)},
        {"hut_large", Prop("hut_large", PropKind::Hut)},
        {"shed_large", Prop("shed_large", PropKind::Shed)},
        {"watertower_large", Prop("watertower_large", PropKind::WaterTower)},
        {"container_large", Prop("container_large", PropKind::Container)},
        // One of each size under a plain name, for content that only knows the size.
        {"prop_small", Prop("prop_small", PropKind::Crate)},
        {"prop_medium", Prop("prop_medium", PropKind::Stall)},
        {"prop_large", Prop("prop_large", PropKind::Hut)},
        {"boat", {"boat", BuildBoat}},
        {"coin", {"coin", [](GameObject& root) { BuildCoin(root, "coin", false); }}},
        {"lootbox_coin",
         {"lootbox_coin", [](GameObject& root) { BuildCoin(root, "lootboxcoin", true); }}},
        {"try_animal", {"try_animal", BuildTryAnimalZone}},
    };
}
