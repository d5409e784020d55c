// The rigs pose their models from the gameplay inputs alone.
#include <cmath>
#include <functional>
#include <string>

#include "ArtTestSupport.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "scenes/art/BipedRig.h"
#include "scenes/art/CrocodileRig.h"
#include "scenes/art/ModelLibrary.h"
#include "scenes/art/QuadrupedRig.h"

namespace arttest {
namespace {

// A named builder, like the one in the model library tests. The rig is fetched from the built
// object afterwards, as a ProceduralRig where a test handles several kinds of model.
struct Model {
    std::string name;
    std::function<GameObject&(Transform&)> build;
};

// The list is built on the first call and kept for the whole run, so the returned reference stays
// valid. The standing and the dead test both walk it, so a model added here must pass both.
const std::vector<Model>& StandingModels() {
    static const std::vector<Model> models = {
        {"Crocodile", [](Transform& p) -> GameObject& { return ModelLibrary::Crocodile(p); }},
        {"Police",
         [](Transform& p) -> GameObject& { return ModelLibrary::Person(p, PersonKind::Police); }},
        {"Villager",
         [](Transform& p) -> GameObject& { return ModelLibrary::Person(p, PersonKind::Villager); }},
        {"Dog",
         [](Transform& p) -> GameObject& { return ModelLibrary::Animal(p, AnimalKind::Dog); }},
        {"Gorilla",
         [](Transform& p) -> GameObject& { return ModelLibrary::Animal(p, AnimalKind::Gorilla); }},
        {"Zebra",
         [](Transform& p) -> GameObject& { return ModelLibrary::Animal(p, AnimalKind::Zebra); }},
        {"Rabbit",
         [](Transform& p) -> GameObject& { return ModelLibrary::Animal(p, AnimalKind::Rabbit); }},
        {"Chicken",
         [](Transform& p) -> GameObject& { return ModelLibrary::Animal(p, AnimalKind::Chicken); }},
    };
    return models;
}

// Measures the jaw against its parent, so the pose of the head and body drops out. The angle has
// no sign, and the tests expect a closed jaw to line up with its parent to within one degree. The
// jaw joint must exist, which the caller asserts first.
float JawAngle(const ProceduralRig& rig) {
    const Transform& jaw = *rig.jaw.t;
    return Angle(jaw.rotation(), jaw.parent()->rotation());
}

using RigTest = ArtScene;

TEST_F(RigTest, StandingModelsRestOnTheGround) {
    for (const Model& m : StandingModels()) {
        SCOPED_TRACE(m.name);
        GameObject& model = m.build(*stage);
        // Gives the rig time to settle into its standing pose before the measurement. Earlier
        // models are still on the stage, but LowestPoint looks at this one alone.
        RunFor(0.5);
        EXPECT_NEAR(LowestPoint(model), 0.0f, 0.08f);
    }
}

TEST_F(RigTest, DeadModelsLieOnTheirSideOnTheGround) {
    for (const Model& m : StandingModels()) {
        SCOPED_TRACE(m.name);
        GameObject& model = m.build(*stage);
        auto* rig = model.GetComponent<ProceduralRig>();
        rig->dead = true;
        // The fall takes time, hence the longer run. For a unit vector a y below 0.1 means less
        // than 6 degrees from horizontal.
        RunFor(1.5);
        // The body's up axis now points sideways, and it neither floats nor sinks.
        EXPECT_LT(std::fabs(rig->pose.t->up().y), 0.1f);
        EXPECT_NEAR(LowestPoint(model), 0.0f, 0.2f);
    }
}

TEST_F(RigTest, JawOpensWithTheBiteAndClosesAgain) {
    const std::vector<Model> biters = {
        {"Crocodile", [](Transform& p) -> GameObject& { return ModelLibrary::Crocodile(p); }},
        {"Wolf",
         [](Transform& p) -> GameObject& { return ModelLibrary::Animal(p, AnimalKind::Wolf); }},
        {"Hyena",
         [](Transform& p) -> GameObject& { return ModelLibrary::Animal(p, AnimalKind::Hyena); }},
    };
    for (const Model& m : biters) {
        SCOPED_TRACE(m.name);
        auto* rig = m.build(*stage).GetComponent<ProceduralRig>();
        ASSERT_TRUE(rig->jaw);
        RunFor(0.3);
        EXPECT_LT(JawAngle(*rig), 1.0f);
        // bite is an amount from 0 to 1 that the jaw follows and holds, not a trigger: 0.5 must
        // leave it at half of jawOpenDegrees. The 0.3 s runs give the jaw time to arrive.
        rig->bite = 1;
        RunFor(0.3);
        EXPECT_NEAR(JawAngle(*rig), rig->jawOpenDegrees, 1.0f);
        rig->bite = 0.5f;
        RunFor(0.3);
        EXPECT_NEAR(JawAngle(*rig), rig->jawOpenDegrees * 0.5f, 1.0f);
        rig->bite = 0;
        RunFor(0.3);
        EXPECT_LT(JawAngle(*rig), 1.0f);
    }
}

TEST_F(RigTest, SwimmingCrocodileSinksAndFoldsItsLegsBack) {
    auto* rig = ModelLibrary::Crocodile(*stage).GetComponent<CrocodileRig>();
    RunFor(0.5);
    // Taken after the standing pose has settled, since the sink is measured from this height.
    const float standing = rig->body.t->position().y;
    rig->swimming = true;
    RunFor(1.0);
    EXPECT_NEAR(rig->body.t->position().y, standing - rig->swimSink, 0.05f);
    // A folded leg points backwards along the flank instead of down to the ground.
    for (const CrocodileRig::Leg& leg : rig->legs) {
        // Turning the hip's local down vector into world space gives the direction of the leg. The
        // model faces +Z, so a z below -0.8 is within about 37 degrees of straight back.
        const Vec3 down = leg.hip.t->rotation() * Vec3{0, -1, 0};
        EXPECT_LT(down.z, -0.8f);
    }
}

TEST_F(RigTest, LegsStepOnlyWhenMoving) {
    auto* croc = ModelLibrary::Crocodile(*stage).GetComponent<CrocodileRig>();
    auto* person = ModelLibrary::Person(*stage, PersonKind::Civilian).GetComponent<BipedRig>();
    auto* dog = ModelLibrary::Animal(*stage, AnimalKind::Dog).GetComponent<QuadrupedRig>();
    // One leg joint from each of the three kinds of rig. The base pointer is enough to set the
    // speed, while the joint has to be picked from the concrete type.
    const std::vector<std::pair<ProceduralRig*, const RigJoint*>> legs = {
        {croc, &croc->legs[0].hip}, {person, &person->legs[0].upper}, {dog, &dog->legs[0].hip}};
    // Steps 60 frames and returns the widest angle from the rest rotation. A single sample could
    // catch a walking leg just as it passes its rest pose. The call moves the whole application
    // on, so the three legs are measured one after the other, not over the same frames.
    auto swing = [&](const RigJoint& j) {
        float widest = 0;
        for (int i = 0; i < 60; ++i) {
            app.Step();
            widest = std::max(widest, Angle(j.t->localRotation(), j.restRotation));
        }
        return widest;
    };
    RunFor(0.5);
    for (auto [rig, joint] : legs) EXPECT_LT(swing(*joint), 1.0f);
    for (auto [rig, joint] : legs) rig->speed = 1;
    // Lets the gait get going before it is measured.
    RunFor(0.5);
    for (auto [rig, joint] : legs) EXPECT_GT(swing(*joint), 20.0f);
}

TEST_F(RigTest, AHeldPersonThrowsUpTheArms) {
    auto* rig = ModelLibrary::Person(*stage, PersonKind::Fisherman).GetComponent<BipedRig>();
    rig->held = true;
    RunFor(1.0);
    // The arm's local down vector runs from the shoulder to the elbow. A y above 0.3 puts it more
    // than 17 degrees above horizontal.
    const Vec3 arm = rig->arms[0].upper.t->rotation() * Vec3{0, -1, 0};
    EXPECT_GT(arm.y, 0.3f);  // pointing up, not hanging
}

// Where a hand and a foot of a person are (the hand sits 0.29 m down the forearm).
Vec3 Hand(const BipedRig::Limb& arm) {
    return arm.lower.t->TransformPoint({0, -0.29f, 0});
}
// The 0.4 m, like the hand's 0.29 m, repeats a limb length of the model and has to follow if the
// person's proportions change.
Vec3 Foot(const BipedRig::Limb& leg) {
    return leg.lower.t->TransformPoint({0, -0.4f, 0});
}

// check receives the rig once the gesture has had 1.2 s to settle, and compares world positions,
// so it relies on the model standing unrotated.
struct GestureCase {
    const char* name;
    PersonKind kind;
    BipedRig::Gesture gesture;
    std::function<void(const BipedRig&)> check;
};

TEST_F(RigTest, GesturesPoseTheArmsAndLegsAndKeepTheFeetOnTheGround) {
    const GestureCase cases[] = {
        {"hands up", PersonKind::Poacher, BipedRig::Gesture::HandsUp,
         [](const BipedRig& rig) {
             // The head joint's height plus 0.2 m stands for the top of the head.
             const float crown = rig.head.t->position().y + 0.2f;
             for (const BipedRig::Limb& arm : rig.arms) EXPECT_GT(Hand(arm).y, crown);
         }},
        {"guard", PersonKind::Police, BipedRig::Gesture::Guard,
         [](const BipedRig& rig) {
             // Both hands held out in front of the chest, the baton hand the higher; the feet
             // wider apart than standing (0.2 m).
             const Vec3 chest = rig.spine.t->position();
             for (const BipedRig::Limb& arm : rig.arms) {
                 EXPECT_GT(Hand(arm).z - chest.z, 0.3f);
                 EXPECT_GT(Hand(arm).y, chest.y);
             }
             EXPECT_GT(Hand(rig.arms[1]).y, Hand(rig.arms[0]).y);
             // The difference is signed, so legs[1] must be the leg on the +X side.
             EXPECT_GT(Foot(rig.legs[1]).x - Foot(rig.legs[0]).x, 0.3f);
         }},
    };
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& model = ModelLibrary::Person(*stage, c.kind);
        auto* rig = model.GetComponent<BipedRig>();
        RunFor(0.5);
        // Read at rest, before the gesture is set, as the starting point for the movement check
        // after the first 0.6 s.
        const Vec3 restHand = Hand(rig->arms[0]);
        rig->gesture = c.gesture;
        RunFor(0.6);
        EXPECT_GT((Hand(rig->arms[0]) - restHand).Length(), 0.2f) << "on its way within 0.6 s";
        RunFor(0.6);
        c.check(*rig);
        EXPECT_NEAR(LowestPoint(model), 0.0f, 0.05f);
        // Death takes over from a gesture: the body lies down, the arms no longer up.
        rig->dead = true;
        // The gesture is still set while the body falls, so the rig has to let death win over it.
        RunFor(1.5);
        EXPECT_LT(std::fabs(rig->pose.t->up().y), 0.1f);
        // Hides the finished model so that it does not stand in the place of the next one.
        model.SetActive(false);
    }
}

// A camera at head height looking down +Z with a 600 m far plane, as the play scene's.
Camera& AddCamera(Scene& scene) {
    auto* cam = scene.CreateObject("Camera")->AddComponent<Camera>();
    cam->farClipPlane = 600;
    cam->transform().SetPosition({0, 1.5f, 0});
    return *cam;
}

// Whether the walking dog's leg joints moved away from where they were.
bool LegsMoved(const QuadrupedRig& dog, const std::vector<Quat>& before) {
    // Compares by index, so before needs one entry per leg in the order of dog.legs, which is what
    // HipRotations returns. The small threshold counts any real change as movement.
    for (size_t i = 0; i < dog.legs.size(); ++i)
        if (Angle(dog.legs[i].hip.t->localRotation(), before[i]) > 0.01f) return true;
    return false;
}

// Returns copies, so the snapshot stays as it was while the dog walks on.
std::vector<Quat> HipRotations(const QuadrupedRig& dog) {
    std::vector<Quat> out;
    for (const QuadrupedRig::Leg& leg : dog.legs) out.push_back(leg.hip.t->localRotation());
    return out;
}

TEST_F(RigTest, OnlyModelsACameraMaySeeArePosed) {
    Camera& cam = AddCamera(*scene);
    // The right edge of the view 20 m ahead, on the ground.
    Vec3 edge = cam.ViewportToWorldPoint({1, 0.5f, 20});
    // The point comes out at the camera's height of 1.5 m, because the camera looks level and 0.5
    // is the middle of the view; the models stand at 0.
    edge.y = 0;
    struct Case {
        const char* name;
        Vec3 at;
        bool carriesCollider;
        bool posed;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 20}, false, true},
        {"at the edge of the view", edge, false, true},
        {"just outside the edge", edge + Vec3{3, 0, 0}, false, true},  // within the slack
        {"well to the side", edge + Vec3{30, 0, 0}, false, false},
        {"behind", {0, 0, -20}, false, false},
        {"beyond the far plane", {0, 0, 900}, false, false},
        {"behind, carrying a collider", {0, 0, -20}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& model = ModelLibrary::Animal(*stage, AnimalKind::Dog);
        model.transform().SetPosition(c.at);
        // The collider sits on a child object, so a rig that looked for one just on itself would
        // miss it. Carrying one keeps the model posed even out of view.
        if (c.carriesCollider)
            scene->CreateObject("Bite", &model.transform())->AddComponent<SphereCollider>();
        auto* dog = model.GetComponent<QuadrupedRig>();
        dog->speed = 1;
        // Taken before the first step, so a dog that is not posed must still have exactly these
        // rotations later.
        const std::vector<Quat> rest = HipRotations(*dog);
        RunFor(0.3);
        // The flag and the joints are checked separately, so posed() cannot claim one thing while
        // the legs do another.
        EXPECT_EQ(dog->posed(), c.posed);
        EXPECT_EQ(LegsMoved(*dog, rest), c.posed);
        model.SetActive(false);
    }
}

TEST_F(RigTest, WithoutACameraEveryModelIsPosed) {
    GameObject& model = ModelLibrary::Animal(*stage, AnimalKind::Dog);
    // Far behind the origin, where the camera of the previous test would not see it. This scene
    // has no camera, so there is no view to leave the model out of.
    model.transform().SetPosition({0, 0, -500});
    auto* dog = model.GetComponent<QuadrupedRig>();
    dog->speed = 1;
    const std::vector<Quat> rest = HipRotations(*dog);
    RunFor(0.3);
    EXPECT_TRUE(dog->posed());
    EXPECT_TRUE(LegsMoved(*dog, rest));
}

TEST_F(RigTest, AModelComingIntoViewShowsAtOnceThePoseItWouldHaveHad) {
    // Two people side by side behind the camera, walking and raising their hands; the twin
    // carries a collider, so it is posed all along.
    Camera& cam = AddCamera(*scene);
    // rigs[0] goes unseen and rigs[1] is its twin with the collider. Both get the same inputs at
    // the same time, so the twin shows the pose the first should have.
    BipedRig* rigs[2] = {};
    for (int i = 0; i < 2; ++i) {
        GameObject& model = ModelLibrary::Person(*stage, PersonKind::Poacher);
        model.transform().SetPosition({i * 2.0f, 0, -20});
        if (i == 1) scene->CreateObject("Grip", &model.transform())->AddComponent<SphereCollider>();
        rigs[i] = model.GetComponent<BipedRig>();
        rigs[i]->speed = 0.7f;
        rigs[i]->gesture = BipedRig::Gesture::HandsUp;
    }
    RunFor(1.0);
    ASSERT_FALSE(rigs[0]->posed());
    // The gesture's progress has to run on while posing is skipped; otherwise the unseen model
    // would start raising its hands when it comes into view.
    EXPECT_FLOAT_EQ(rigs[0]->handsUpAmount(), rigs[1]->handsUpAmount());
    cam.transform().SetRotation(Quat::Euler(0, 180, 0));
    // A single step, so the right pose has to be there in the first frame in view, with no easing
    // from the old one.
    app.Step();
    ASSERT_TRUE(rigs[0]->posed());
    // A sample of joints from the whole body down to single limbs. The lists must pair up by
    // index, and local values are compared because the two models stand 2 m apart.
    const auto joints = [](const BipedRig& r) {
        return std::vector<const RigJoint*>{&r.pose,          &r.hips,          &r.spine,
                                            &r.head,          &r.arms[0].upper, &r.arms[0].lower,
                                            &r.arms[1].upper, &r.legs[0].upper, &r.legs[1].lower};
    };
    const auto seen = joints(*rigs[0]), twin = joints(*rigs[1]);
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(Angle(seen[i]->t->localRotation(), twin[i]->t->localRotation()), 0.01f);
        EXPECT_LT(Distance(seen[i]->t->localPosition(), twin[i]->t->localPosition()), 1e-5f);
    }
    const float crown = rigs[0]->head.t->position().y + 0.2f;
    for (const BipedRig::Limb& arm : rigs[0]->arms) EXPECT_GT(Hand(arm).y, crown);
}

}  // namespace
}  // namespace arttest
