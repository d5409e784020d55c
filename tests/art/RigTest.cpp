// The rigs pose their models from the gameplay inputs alone.
#include <cmath>
#include <functional>
#include <string>

#include "ArtTestSupport.h"
#include "scenes/art/BipedRig.h"
#include "scenes/art/CrocodileRig.h"
#include "scenes/art/ModelLibrary.h"
#include "scenes/art/QuadrupedRig.h"

namespace arttest {
namespace {

struct Model {
    std::string name;
    std::function<GameObject&(Transform&)> build;
};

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

float JawAngle(const ProceduralRig& rig) {
    const Transform& jaw = *rig.jaw.t;
    return Angle(jaw.rotation(), jaw.parent()->rotation());
}

using RigTest = ArtScene;

TEST_F(RigTest, StandingModelsRestOnTheGround) {
    for (const Model& m : StandingModels()) {
        SCOPED_TRACE(m.name);
        GameObject& model = m.build(*stage);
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
    const float standing = rig->body.t->position().y;
    rig->swimming = true;
    RunFor(1.0);
    EXPECT_NEAR(rig->body.t->position().y, standing - rig->swimSink, 0.05f);
    // A folded leg points backwards along the flank instead of down to the ground.
    for (const CrocodileRig::Leg& leg : rig->legs) {
        const Vec3 down = leg.hip.t->rotation() * Vec3{0, -1, 0};
        EXPECT_LT(down.z, -0.8f);
    }
}

TEST_F(RigTest, LegsStepOnlyWhenMoving) {
    auto* croc = ModelLibrary::Crocodile(*stage).GetComponent<CrocodileRig>();
    auto* person = ModelLibrary::Person(*stage, PersonKind::Civilian).GetComponent<BipedRig>();
    auto* dog = ModelLibrary::Animal(*stage, AnimalKind::Dog).GetComponent<QuadrupedRig>();
    const std::vector<std::pair<ProceduralRig*, const RigJoint*>> legs = {
        {croc, &croc->legs[0].hip}, {person, &person->legs[0].upper}, {dog, &dog->legs[0].hip}};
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
    RunFor(0.5);
    for (auto [rig, joint] : legs) EXPECT_GT(swing(*joint), 20.0f);
}

TEST_F(RigTest, AHeldPersonThrowsUpTheArms) {
    auto* rig = ModelLibrary::Person(*stage, PersonKind::Fisherman).GetComponent<BipedRig>();
    rig->held = true;
    RunFor(1.0);
    const Vec3 arm = rig->arms[0].upper.t->rotation() * Vec3{0, -1, 0};
    EXPECT_GT(arm.y, 0.3f);  // pointing up, not hanging
}

}  // namespace
}  // namespace arttest
