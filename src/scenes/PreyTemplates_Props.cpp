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
#include "scenes/PreyTemplates.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/ModelLibrary.h"

using eng::Color;
using eng::GameObject;
using eng::Template;
using eng::Vec3;

namespace {

struct PropSpec {
    ExplosionType size = ExplosionType::small;
    Vec3 extent{1, 1, 1};  ///< metres
    Color color = Color::White();
    const char* pattern = "noise";
    int pieces = 8;
};

// A body the bite volumes can hear (triggers ignore static colliders) that stays put.
void AddSolidBox(GameObject& go, Vec3 size, Vec3 center) {
    go.AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    auto* box = go.AddComponent<eng::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
}

void BuildProp(GameObject& root, const std::string& kind, const PropSpec& s) {
    root.SetTag("Exploder");
    root.AddComponent<ExplosionObjectType>()->explosionType = s.size;
    AddSolidBox(root, s.extent, {0, s.extent.y / 2, 0});
    ArtKit& kit = ArtKit::Current();
    eng::MaterialPtr paint = kit.Lit("prop " + kind, s.color, 0.1f, s.pattern);
    ArtKit::Part(root.transform(), "Body", kit.Box(), paint, {0, s.extent.y / 2, 0}, {}, s.extent);
    ArtKit::Part(root.transform(), "Lid", kit.Box(), kit.Lit("prop trim", Color::Hex(0x4a3a2a)),
                 {0, s.extent.y, 0}, {}, {s.extent.x * 1.05f, 0.08f, s.extent.z * 1.05f});
    auto* exploder = root.AddComponent<eng::MeshExploder>();
    exploder->settings.pieces = s.pieces;
    exploder->settings.speed = 4 + s.extent.y;
}

Template Prop(const std::string& kind, PropSpec s) {
    return {kind, [kind, s](GameObject& root) { BuildProp(root, kind, s); }};
}

void BuildBoat(GameObject& root) {
    auto* release = root.AddComponent<InstiateSwimingMan>();
    GameObject* boat = root.scene().CreateObject("Boat", &root.transform());
    boat->SetTag("ExploderBoat");
    AddSolidBox(*boat, {1.6f, 0.9f, 4.2f}, {0, 0.2f, 0});
    ModelLibrary::Boat(boat->transform(), BoatKind::Rowboat);
    boat->AddComponent<eng::MeshExploder>()->settings.pieces = 12;
    GameObject& onBoard = ModelLibrary::Person(root.transform(), PersonKind::Fisherman, 1);
    onBoard.transform().SetLocalPosition({0, 0.2f, -0.6f});
    release->dummyMan = &onBoard;
    if (const Template* swimmer = FindPreyTemplate("swimmer")) {
        GameObject* man = eng::Instantiate(*swimmer, &root.transform());
        man->transform().SetLocalPosition({2.0f, -0.6f, 0});
        man->SetActive(false);
        release->SwimmimgMan = man;
    }
}

eng::AnimationClipPtr SpinClip() {
    auto clip = std::make_shared<eng::AnimationClip>("Spin", 2, true);
    eng::AnimationCurve c;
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
    trigger->SetCenter({0, 0.8f, 0});
    ArtKit& kit = ArtKit::Current();
    GameObject* spinner = root.scene().CreateObject("Spinner", &root.transform());
    spinner->transform().SetLocalPosition({0, 0.8f, 0});
    if (lootBox)
        ArtKit::Part(spinner->transform(), "LootBox", kit.Box(),
                     kit.Lit("loot box", Color::Hex(0x8a4fd0)), {}, {}, {0.8f, 0.6f, 0.6f});
    else
        ArtKit::Part(spinner->transform(), "Coin", kit.Disc(),
                     kit.Glow("coin gold", Color::Hex(0xffd23c), Color::Hex(0x806010)), {},
                     {90, 0, 0}, {0.7f, 0.1f, 0.7f});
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
    zone->SetCenter({0, 1.5f, 0});
    root.AddComponent<TryAnimalForVideo>()->Id = 5;
    ArtKit& kit = ArtKit::Current();
    ArtKit::Part(root.transform(), "Pad", kit.Disc(),
                 kit.Glow("try animal pad", Color::Hex(0x40c0ff), Color::Hex(0x2080ff)),
                 {0, 0.05f, 0}, {}, {3.5f, 0.05f, 3.5f});
}

}  // namespace

std::vector<std::pair<std::string, Template>> PropTemplates() {
    using T = ExplosionType;
    return {
        {"crate_small",
         Prop("crate_small", {T::small, {1, 1, 1}, Color::Hex(0xa0703c), "stripe", 6})},
        {"barrel_small",
         Prop("barrel_small", {T::small, {0.8f, 1.1f, 0.8f}, Color::Hex(0x3c6ea0), "stripe", 6})},
        {"stall_medium",
         Prop("stall_medium", {T::medium, {2.5f, 2, 1.5f}, Color::Hex(0xd05050), "check", 10})},
        {"cart_medium",
         Prop("cart_medium", {T::medium, {1.6f, 1.4f, 2.6f}, Color::Hex(0x8a6a3a), "noise", 10})},
        {"hut_large", Prop("hut_large", {T::large, {4, 3, 4}, Color::Hex(0xb89a5a), "noise", 16})},
        {"container_large",
         Prop("container_large", {T::large, {2.5f, 2.6f, 6}, Color::Hex(0x2f8a4a), "grid", 16})},
        // One of each size under a plain name, for content that only knows the size.
        {"prop_small",
         Prop("prop_small", {T::small, {1, 1, 1}, Color::Hex(0xa0703c), "stripe", 6})},
        {"prop_medium",
         Prop("prop_medium", {T::medium, {1.8f, 1.8f, 1.8f}, Color::Hex(0xd05050), "check", 10})},
        {"prop_large",
         Prop("prop_large", {T::large, {3, 3, 3}, Color::Hex(0xb89a5a), "noise", 16})},
        {"boat", {"boat", BuildBoat}},
        {"coin", {"coin", [](GameObject& root) { BuildCoin(root, "coin", false); }}},
        {"lootbox_coin",
         {"lootbox_coin", [](GameObject& root) { BuildCoin(root, "lootboxcoin", true); }}},
        {"try_animal", {"try_animal", BuildTryAnimalZone}},
    };
}
