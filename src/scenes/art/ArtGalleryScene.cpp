/*
 * Lays out the art library in rows going away from the camera, with one section function per
 * subject. BuildArtGalleryScene makes the light, the camera, the director and the floor, then
 * calls the sections, which place models on Spot joints under the gallery root. Rig speeds and
 * poses are set once here; biting jaws, spinning coins, one-shot effects and pool water are
 * registered with the ArtGalleryDirector, so it has to exist before the sections run.
 */
#include "scenes/art/ArtGalleryScene.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/art/ArtGalleryDirector.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/BipedRig.h"
#include "scenes/art/CrocodileRig.h"
#include "scenes/art/EffectPresets.h"
#include "scenes/art/ModelLibrary.h"
#include "scenes/art/QuadrupedRig.h"
#include "scenes/art/WorldLook.h"

using eng::GameObject;
using eng::Transform;
using eng::Vec2;
using eng::Vec3;

namespace {

// The pose goes on a joint above the model, so yaw and scale apply to everything built under it,
// whatever local pose the model has itself.
Transform& Spot(Transform& root, Vec3 at, float yaw = 180, float scale = 1) {
    Transform& t = ArtKit::Joint(root, "Spot", at, {0, yaw, 0});
    t.SetLocalScale(Vec3::One() * scale);
    return t;
}

// Walks in place at `speed`; the gallery keeps everything where it was put.
template <class Rig>
Rig& Animate(GameObject& model, float speed, bool swimming = false) {
    // The pointer is used unchecked, so the model must carry a rig of the type the caller names.
    Rig* rig = model.GetComponent<Rig>();
    rig->speed = speed;
    rig->swimming = swimming;
    return *rig;
}

void Pool(Transform& root, ArtGalleryDirector& director, Vec3 at, Vec2 size) {
    GameObject& w = ModelLibrary::Water(Spot(root, at, 0), size);
    // The director holds a single water material, so each call replaces the previous one. It
    // scrolls the shared material, which moves every surface drawn with it.
    director.water = w.GetComponentInChildren<eng::MeshRenderer>()->sharedMaterial();
}

void Crocodiles(Transform& root, ArtGalleryDirector& d) {
    // `glasses` and `neckband` count from 1, with 0 for none, while `skin` counts from 0.
    struct Croc {
        float x;
        int skin, glasses, neckband;
        float speed;
        bool swim, dead, bite;
    };
    const Croc kCrocs[] = {
        {-12.5f, 0, 1, 1, 0.6f, false, false, true}, {-7.5f, 7, 0, 0, 0.5f, true, false, false},
        {-2.5f, 3, 0, 0, 0, false, true, false},     {2.5f, 6, 2, 2, 0, false, false, true},
        {7.5f, 12, 3, 3, 0.3f, false, false, true},  {12.5f, 13, 4, 4, 1.0f, false, false, false}};
    for (const Croc& c : kCrocs) {
        if (c.swim) Pool(root, d, {c.x, 0.06f, 0}, {7, 7});
        GameObject& croc = ModelLibrary::Crocodile(Spot(root, {c.x, 0, 0}, 150), c.skin);
        auto& rig = Animate<CrocodileRig>(croc, c.speed, c.swim);
        rig.dead = c.dead;
        if (c.bite) d.biters.push_back(&rig);
        CrocodileAccessories acc = ModelLibrary::AddAccessories(croc);
        // Numbers start at 1 and the arrays at 0, so glasses 2 switches on glasses[1]; testing for
        // 0 first keeps the cast from wrapping to a huge index.
        if (c.glasses > 0) acc.glasses[static_cast<size_t>(c.glasses - 1)]->SetActive(true);
        if (c.neckband > 0) acc.neckBands[static_cast<size_t>(c.neckband - 1)]->SetActive(true);
        if (c.skin == 12) {  // a victim hanging from the jaw
            GameObject& held = ModelLibrary::Person(*rig.bitePoint, PersonKind::Fisherman);
            // Across the jaw, waist at the bite point.
            held.transform().SetLocalEulerAngles({0, 0, -90});
            // The -90 degree roll lays the body's up axis along the bite point's +X, so a point
            // 0.9 up the body lands at x = 0.9; moving back by 0.9 brings it to the bite point.
            held.transform().SetLocalPosition({-0.9f, 0, 0});
            held.GetComponent<BipedRig>()->held = true;
        }
    }
    // Every skin, small, in a row behind.
    for (int s = 0; s < 14; ++s)
        ModelLibrary::Crocodile(
            Spot(root, {-13.65f + 2.1f * static_cast<float>(s), 0, 4.5f}, 180, 0.4f), s);
}

void Effects(Transform& root, ArtGalleryDirector& d) {
    // The cast needs the Effect values to run from 0 without gaps. Spots are 3.8 apart: effect 0
    // is at x = -15.2, effect 4 at x = 0.
    for (int i = 0; i < kEffectCount; ++i) {
        const auto e = static_cast<Effect>(i);
        // Sprays point up and out so they read from the camera.
        Transform& at = Spot(root, {-15.2f + 3.8f * static_cast<float>(i), 7.5f, 12}, 0);
        at.SetLocalEulerAngles({-60, 0, 0});
        GameObject* go =
            root.gameObject().scene().CreateObject(std::string(EffectPresets::Name(e)), &at);
        auto* ps = go->AddComponent<eng::ParticleSystem>();
        EffectPresets::Apply(*ps, e);
        // Only one-shots are handed over, because the director stops and restarts all it holds,
        // which would interrupt a continuous effect.
        if (EffectPresets::IsOneShot(e)) d.oneShots.push_back(ps);
    }
}

void People(Transform& root, ArtGalleryDirector& d) {
    const PersonKind kKinds[] = {PersonKind::Civilian,  PersonKind::Civilian, PersonKind::Civilian,
                                 PersonKind::Fisherman, PersonKind::Poacher,  PersonKind::Police,
                                 PersonKind::Villager,  PersonKind::Hunter};
    for (int i = 0; i < 8; ++i) {
        GameObject& p = ModelLibrary::Person(Spot(root, {-12 + 2.0f * static_cast<float>(i), 0, 9}),
                                             kKinds[i], i);
        // Persons 0, 3 and 6 stand still; the rest walk at mixed paces, such as 0.5 for person 1
        // and 0.7 for person 7.
        Animate<BipedRig>(p, i % 3 == 0 ? 0.0f : 0.4f + 0.1f * static_cast<float>(i % 4));
    }
    Pool(root, d, {6, 0.06f, 9}, {6, 4});
    GameObject& swimmer =
        ModelLibrary::Person(Spot(root, {6, 0.06f, 9}, 120), PersonKind::SwimmingMan);
    Animate<BipedRig>(swimmer, 0.6f, true);
    GameObject& dead = ModelLibrary::Person(Spot(root, {11, 0, 9}, 200), PersonKind::Police, 1);
    dead.GetComponent<BipedRig>()->dead = true;
    // The held gestures of scripted characters: hands up, and an officer on guard.
    ModelLibrary::Person(Spot(root, {-16, 0, 9}), PersonKind::Poacher, 1)
        .GetComponent<BipedRig>()
        ->gesture = BipedRig::Gesture::HandsUp;
    ModelLibrary::Person(Spot(root, {-14, 0, 9}, 160), PersonKind::Police, 2)
        .GetComponent<BipedRig>()
        ->gesture = BipedRig::Gesture::Guard;
}

void Animals(Transform& root, ArtGalleryDirector& d) {
    const AnimalKind kLand[] = {AnimalKind::Chicken, AnimalKind::Rabbit, AnimalKind::Dog,
                                AnimalKind::Goat,    AnimalKind::Deer,   AnimalKind::Sheep,
                                AnimalKind::Zebra,   AnimalKind::Wolf,   AnimalKind::Gorilla,
                                AnimalKind::Hyena};
    float x = -15;
    for (AnimalKind k : kLand) {
        GameObject& a = ModelLibrary::Animal(Spot(root, {x, 0, 16.5f}, 140), k);
        // Land animals come with different rigs, so the type is asked for here; one with neither
        // is placed without a speed.
        if (auto* q = a.GetComponent<QuadrupedRig>()) {
            q->speed = 0.5f;
            if (k == AnimalKind::Dog || k == AnimalKind::Wolf) d.biters.push_back(q);
        } else if (auto* b = a.GetComponent<BipedRig>()) {
            b->speed = 0.5f;
        }
        // The step depends on the animal just placed: 3.4 after the zebra and the gorilla,
        // otherwise 2.6. The hyena, last in the row, ends up at x = 10, short of the pool centred
        // on 14.
        x += k == AnimalKind::Zebra || k == AnimalKind::Gorilla ? 3.4f : 2.6f;
    }
    Pool(root, d, {14, 0.06f, 16.2f}, {5, 3.2f});
    Animate<BipedRig>(ModelLibrary::Animal(Spot(root, {13, 0.06f, 16.5f}, 100), AnimalKind::Duck),
                      0.3f, true);
    ModelLibrary::Animal(Spot(root, {15.2f, -0.05f, 16.5f}, 60), AnimalKind::Fish);
}

void Vehicles(Transform& root) {
    ModelLibrary::Vehicle(Spot(root, {-15, 0, 22}, 150), VehicleKind::Car, 0);
    ModelLibrary::Vehicle(Spot(root, {-9.5f, 0, 22}, 150), VehicleKind::Car, 4);
    ModelLibrary::Vehicle(Spot(root, {-4, 0, 22}, 150), VehicleKind::Jeep);
    ModelLibrary::Vehicle(Spot(root, {1.5f, 0, 22}, 150), VehicleKind::PoliceCar);
    // One sheet of water serves all three boats: 20 wide around x = 13, it spans 3 to 23, and the
    // boats float at 7, 12 and 18.5.
    ModelLibrary::Water(Spot(root, {13, 0.06f, 22}, 0), {20, 8});
    ModelLibrary::Boat(Spot(root, {7, 0.06f, 22}, 150), BoatKind::Rowboat);
    ModelLibrary::Boat(Spot(root, {12, 0.06f, 22}, 150), BoatKind::Speedboat);
    ModelLibrary::Boat(Spot(root, {18.5f, 0.06f, 22}, 150), BoatKind::FishingBoat);
}

void Props(Transform& root, ArtGalleryDirector& d) {
    float x = -22;
    for (int i = 0; i < 12; ++i) {
        // Takes the first twelve PropKind values in order, so reordering the enum reorders the
        // row.
        const auto k = static_cast<PropKind>(i);
        const PropSize size = ModelLibrary::SizeOf(k);
        ModelLibrary::Prop(Spot(root, {x, 0, 29}, 160), k);
        x += size == PropSize::Small ? 1.8f : size == PropSize::Medium ? 3.6f : 5.5f;
    }
    // Here x lies past the last prop. Coins stand at x, x + 1.5 and x + 3 and the checkpoint at x
    // + 6, so changing the props shifts them all.
    for (int i = 0; i < 3; ++i)
        d.spinners.push_back(
            &ModelLibrary::Coin(Spot(root, {x + 1.5f * static_cast<float>(i), 0, 27}, 0))
                 .transform());
    ModelLibrary::Checkpoint(Spot(root, {x + 6, 0, 29}, 200), 2.2f);
}

void Jungle(Transform& root) {
    // These settings feed both the ground mesh and the GroundHeight lookups below; models stand on
    // the terrain only while both get the same values.
    GroundSettings g;
    g.width = 56;
    g.depth = 44;
    g.cells = 56;
    g.hills = 2.5f;
    g.riverX = 30;
    g.riverWidth = 10;
    g.waterLevel = -0.6f;
    Transform& corner = Spot(root, {-52, -1.6f, 35}, 0);
    ModelLibrary::JungleGround(corner, g);
    // Centred on the river at x = 30 and halfway along the depth of 44. At 14 wide against a river
    // of 10, it reaches 2 past the river on each side.
    ModelLibrary::Water(Spot(corner, {30, g.waterLevel + 0.2f, 22}, 0), {14, 44});
    // Samples the ground at the x and z the model gets, in the corner's frame, so it follows the
    // hills instead of standing at height 0.
    auto on = [&](float x, float z, float yaw = 0) -> Transform& {
        return Spot(corner, {x, ModelLibrary::GroundHeight(g, x, z), z}, yaw);
    };
    const TreeKind kTrees[] = {TreeKind::Palm, TreeKind::Broadleaf, TreeKind::Conifer,
                               TreeKind::Baobab, TreeKind::Banana};
    for (int i = 0; i < 5; ++i)
        ModelLibrary::Tree(
            on(8 + 4.5f * static_cast<float>(i), 6 + 4.0f * static_cast<float>(i % 2)), kTrees[i]);
    for (int i = 0; i < 4; ++i)
        ModelLibrary::Rock(on(6 + 3.0f * static_cast<float>(i), 2, 30.0f * static_cast<float>(i)),
                           i, 1.0f + 0.3f * static_cast<float>(i));
    for (int i = 0; i < 4; ++i) ModelLibrary::Bush(on(18 + 2.5f * static_cast<float>(i), 2.5f), i);
    ModelLibrary::GrassPatch(on(12, 12), 3, 1);
    ModelLibrary::GrassPatch(on(44, 5), 2.5f, 2);
    ModelLibrary::Fence(on(40, 3, 0), 10);
    // Its height comes from the water level, not the ground: -0.6 + 0.2 = -0.4, level with the
    // water sheet.
    ModelLibrary::Dock(Spot(corner, {36, g.waterLevel + 0.2f, 10}, -90), 8);
}

void City(Transform& root) {
    // Positions below are relative to this joint, so moving it moves the city as one piece.
    Transform& city = Spot(root, {8, 0, 38}, 0);
    ModelLibrary::CityBlock(Spot(city, {20, 0, 22}, 0), 40, 7);
    ModelLibrary::Road(Spot(city, {-3.5f, 0, 0}, 0), 44, 2);
    ModelLibrary::Canal(Spot(city, {44, 0, 0}, 0), 44, 8);
    ModelLibrary::Bridge(Spot(city, {39, 0, 8}, 0), 10, 1.2f);
    ModelLibrary::Building(Spot(city, {2, 0, 50}, 180), BuildingKind::Warehouse, 2);
    ModelLibrary::Harbour(Spot(city, {70, 0, 20}, 0));
}

}  // namespace

void BuildArtGalleryScene(eng::Scene& scene) {
    GameObject* sunObject = scene.CreateObject("Sun");
    sunObject->transform().SetRotation(eng::Quat::Euler(48, -35, 0));
    auto* sun = sunObject->AddComponent<eng::Light>();
    WorldLook::Jungle(sun);

    GameObject* cam = scene.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->fieldOfView = 55;
    camera->farClipPlane = 400;
    cam->transform().SetPosition({0, 11, -12.5f});
    cam->transform().LookAt({0, 0, 14});

    GameObject* gallery = scene.CreateObject("Gallery");
    auto* director = gallery->AddComponent<ArtGalleryDirector>();
    Transform& root = gallery->transform();
    ArtKit& kit = ArtKit::Current();
    // The unit plane is scaled to 140 x 100 around z = 20, covering x from -70 to 70 and z from
    // -30 to 70.
    ArtKit::Part(root, "Floor", kit.Plane(),
                 kit.Lit("gallery lawn", eng::Color::Hex(0x6a9a48), 0.02f, "noise"), {0, 0, 20}, {},
                 {140, 1, 100});
    Crocodiles(root, *director);
    Effects(root, *director);
    People(root, *director);
    Animals(root, *director);
    Vehicles(root);
    Props(root, *director);
    Jungle(root);
    City(root);
}
