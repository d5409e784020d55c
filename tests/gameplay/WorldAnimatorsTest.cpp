// The small world components on their own: texture and rotation animators, the bobbing boat,
// the show/hide/destroy switches and the newcomer's sign, each in an empty scene.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "gameplay/Boat.h"
#include "gameplay/BoatAiScript.h"
#include "gameplay/DestroyAfter.h"
#include "gameplay/DisableCustomObject.h"
#include "gameplay/DogRotationLevlScript.h"
#include "gameplay/ObjHandler.h"
#include "gameplay/OffAfterLevel.h"
#include "gameplay/Rotate.h"
#include "gameplay/Rotator.h"
#include "gameplay/ScrollUV.h"
#include "gameplay/SecondaryCamera.h"
#include "gameplay/WaterAnimation.h"
#include "gameplay/WaterAnimationForMain.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "profile/PrefsManager.h"

using eng::GameObject;
using eng::Vec3;

namespace {

// Each test gets its own application, because gtest builds a new fixture object for every test, so
// game time and scene content never carry over from one to the next. The scene registers with an
// empty build function and is loaded at once, which makes `scene` valid before the test body
// starts.
struct World : ::testing::Test {
    eng::Application app{eng::AppConfig{true, 1, 0.02}};
    eng::Scene* scene = nullptr;

    void SetUp() override {
        app.scenes().Register({"Test", [](eng::Scene&) {}});
        app.scenes().LoadSceneNow(0);
        scene = app.scenes().activeScene();
    }
    GameObject* Make(const char* name) { return scene->CreateObject(name); }
    // Gives the object a box and a material of its own, so scrolling the texture of one object
    // cannot show up on another.
    GameObject* Drawn(const char* name) {
        GameObject* go = Make(name);
        go->AddComponent<eng::MeshRenderer>(eng::MeshFactory::Box(),
                                            std::make_shared<eng::Material>());
        return go;
    }
    /// Steps whole frames of 0.02 s until `seconds` of game time have passed.
    void Seconds(double seconds) {
        // The small slack absorbs rounding in the summed frame times, which could otherwise leave
        // the clock a hair below the target and cost an extra frame. Half a second is then 25
        // frames. The wait counts game time, so it takes longer when the time scale is below 1 and
        // would not end at a scale of 0.
        double end = app.time().time + seconds - 1e-6;
        while (app.time().time < end) app.Step();
    }
    float Yaw(GameObject* go) {
        // Folds the angle into -180 to 180, so a small turn backwards reads as -10 and not 350,
        // and differences between two readings stay small.
        float y = go->transform().localEulerAngles().y;
        return y > 180 ? y - 360 : y;
    }
};

TEST_F(World, RotationAnimatorsTurnAtTheirRates) {
    GameObject* spinner = Make("Spinner");
    spinner->AddComponent<Rotate>();
    GameObject* table = Make("Turntable");
    table->transform().SetLocalEulerAngles({0, 10, 0});
    table->AddComponent<DogRotationLevlScript>();
    GameObject* beacon = Make("Beacon");
    auto* curve = beacon->AddComponent<Rotator>();
    // Two keys of equal value make the curve flat, so the result does not depend on where it is
    // sampled: 0.5 times the speed of 2 is 1 degree at any moment.
    curve->curve.AddKey(0, 0.5f);
    curve->curve.AddKey(10, 0.5f);
    curve->speed = 2;  // one degree a frame
    app.Step();        // first frame: the animators take their start
    // The clock is read after the first frame, in which the spinner and the turntable have already
    // moved. Their expected angles therefore add one frame of 0.02 s to the measured time, while
    // the beacon is compared with its own angle at this point and needs no such addition.
    double t0 = app.time().time;
    float beaconStart = Yaw(beacon);
    Seconds(0.5);
    float dt = static_cast<float>(app.time().time - t0);
    // About 0.52 s at 100 degrees a second is 52 degrees; the tolerance is a little more than the
    // 2 degrees of a single frame.
    EXPECT_NEAR(Yaw(spinner), 100 * (dt + 0.02f), 2.5f);  // 100 degrees a second
    // The beacon turns per frame and not per second, so the time is divided by the frame length:
    // 0.5 s is 25 frames and 25 degrees.
    EXPECT_NEAR(Yaw(beacon) - beaconStart, dt / 0.02f, 0.01f);
    // The turntable: a quarter turn at 0.5 s, and it starts again from 10 degrees after 2 s.
    EXPECT_NEAR(Yaw(table), 10 + 360 * (dt + 0.02f) / 2, 2);
    // 1.75 s is not a whole number of frames, so this runs 88 of them, or 1.76 s. The expectation
    // below uses the time actually reached: 2.26 + 0.02 - 2 = 0.28 s into the second turn, which
    // is 50.4 degrees past the starting 10.
    Seconds(1.75);
    EXPECT_NEAR(Yaw(table), 10 + 360 * (static_cast<float>(app.time().time - t0) + 0.02f - 2) / 2,
                2);
}

TEST_F(World, TextureAnimatorsSlideTheMainTexture) {
    GameObject* fall = Drawn("Waterfall");
    auto* down = fall->AddComponent<WaterAnimation>();
    down->scrollSpeed = 2;
    GameObject* pool = Drawn("Pool");
    pool->AddComponent<WaterAnimationForMain>()->scrollSpeed = 0.5f;
    auto shared = std::make_shared<eng::Material>();
    // The drain has no renderer. Its script works on the material it is handed, so the test can
    // watch the shared material directly.
    GameObject* drain = Make("Drain");
    auto* scroll = drain->AddComponent<ScrollUV>();
    scroll->mat = shared;
    scroll->speed = 0.25f;
    Seconds(1);
    // The waterfall and the pool are expected to follow the total game time, so no start time is
    // subtracted. The waterfall slides along y and the pool along x, and the other component has
    // to stay 0.
    float t = static_cast<float>(app.time().time);
    auto offset = [](GameObject* go) {
        return go->GetComponent<eng::MeshRenderer>()->material().mainTextureOffset;
    };
    EXPECT_NEAR(offset(fall).x, 0, 1e-5f);
    EXPECT_NEAR(offset(fall).y, -t * 2, 1e-4f);
    EXPECT_NEAR(offset(pool).x, -t * 0.5f, 1e-4f);
    EXPECT_NEAR(offset(pool).y, 0, 1e-5f);
    // The drain's shared material moves for everyone that draws with it, by delta time.
    EXPECT_NEAR(shared->mainTextureOffset.x, -0.25f * t, 0.25f * 0.021f);
    EXPECT_FLOAT_EQ(shared->mainTextureOffset.x, scroll->offset.x);
}

TEST_F(World, ABoatBobsAboutWhereItStartedAndRolls) {
    GameObject* boat = Make("Boat");
    boat->transform().SetPosition({4, -0.4f, 7});
    auto* bob = boat->AddComponent<Boat>();
    bob->waveSpeed = 2;
    bob->moveDis = 0.3f;
    // 40 frames are 0.8 s, which takes the sine of the height to 1.6 radians, just past its crest
    // at -0.4 + 0.3 = -0.1.
    for (int i = 0; i < 40; ++i) {
        app.Step();
        float t = static_cast<float>(app.time().time);
        ASSERT_NEAR(boat->transform().position().y, -0.4f + 0.3f * std::sin(t * 2), 1e-4f);
        float roll = boat->transform().localEulerAngles().z;
        // Makes the angle signed, so that 359 compares as -1 with a sine that swings around 0.
        if (roll > 180) roll -= 360;
        // The roll swings 3 degrees either way and runs 1.5 radians ahead of the height, so the
        // boat leans most while it passes its middle height.
        ASSERT_NEAR(roll, 3 * std::sin(t * 2 + 1.5f), 0.05f);
    }
    // The stored height must stay at the starting value while the boat moves; an origin that
    // followed the boat would make it drift.
    EXPECT_FLOAT_EQ(bob->orgY, -0.4f);
    EXPECT_FLOAT_EQ(boat->transform().position().x, 4);
}

// Exactly 10 m counts as near: the boat slows to its near speed and screams once.
TEST_F(World, ABoatScreamsFromTenMetresOn) {
    struct {
        float distance;
        bool near;
    } cases[] = {{10, true}, {9, true}, {10.05f, false}, {40, false}};
    for (const auto& c : cases) {
        GameObject* croc = Make("Croc");
        // The boat is left at the origin, so the crocodile's x is the distance between them.
        croc->transform().SetPosition({c.distance, 0, 0});
        GameObject* boat = Make("Boat");
        auto* ai = boat->AddComponent<BoatAiScript>();
        auto* voice = boat->AddComponent<eng::AudioSource>();
        ai->crocodile = &croc->transform();
        ai->NeerSpeed = 1;
        ai->FarSpeed = 5;
        ai->ScreamVoice = eng::AudioClip::Silent("scream", 1);
        app.Step();
        EXPECT_EQ(ai->speed, c.near ? 1 : 5) << c.distance;
        EXPECT_EQ(voice->isPlaying(), c.near) << c.distance;
        if (c.near) {
            EXPECT_FLOAT_EQ(voice->volume, BoatAiScript::kScreamVolume);
        }
        // The boat goes before the crocodile, whose transform its script points to. The step then
        // lets a frame pass before the next pair is made.
        eng::Destroy(boat);
        eng::Destroy(croc);
        app.Step();
    }
}

TEST_F(World, SwitchesShowHideAndDestroy) {
    GameObject* handled = Make("Handled");
    handled->SetActive(false);
    GameObject* hiddenA = Make("A");
    GameObject* hiddenB = Make("B");
    GameObject* owner = Make("Owner");
    // The owner is switched off while its components are added, so their fields are filled in
    // before the activation below makes them act.
    owner->SetActive(false);
    owner->AddComponent<ObjHandler>()->objToHandle = handled;
    // The empty entry checks that a hole in the list is passed over.
    owner->AddComponent<DisableCustomObject>()->Allonjects = {hiddenA, hiddenB, nullptr};
    owner->AddComponent<DestroyAfter>()->DestroyTime = 1;
    owner->SetActive(true);
    EXPECT_TRUE(handled->activeSelf());
    EXPECT_FALSE(hiddenA->activeSelf());
    EXPECT_FALSE(hiddenB->activeSelf());
    owner->SetActive(false);
    EXPECT_FALSE(handled->activeSelf());
    owner->SetActive(true);  // DestroyAfter counts from its first activation
    // The reference turns false once the object is destroyed, so the test can ask about the owner
    // without touching a dead pointer.
    eng::Ref<GameObject> ref = owner;
    Seconds(0.9);
    EXPECT_TRUE(ref);
    // The two waits add up to 1.1 s and so enclose the destroy time of 1 s.
    Seconds(0.2);
    EXPECT_FALSE(ref);
}

// The cut-scene camera hides the HUD for 6 s, and gives it back when it is switched off sooner.
TEST_F(World, ACutSceneCameraHidesTheHudForSixSecondsOrUntilItGoesOff) {
    GameObject* canvas = Make("MainCanvas");
    canvas->SetTag("MainCanvas");
    GameObject* hud = scene->CreateObject("Hud", &canvas->transform());
    // 0 stands for letting the six seconds run out, 2 for switching the camera off after two
    // seconds. The first pass ends with the HUD shown again, which the second needs as its start.
    for (double early : {0.0, 2.0}) {
        // Starting at half speed proves that the camera itself puts the time scale back to 1. The
        // waits below rely on that too.
        app.time().timeScale = 0.5f;
        GameObject* cam = Make("CutSceneCamera");
        cam->AddComponent<SecondaryCamera>();
        app.Step();
        EXPECT_FLOAT_EQ(app.time().timeScale, 1);
        EXPECT_FALSE(hud->activeSelf());
        if (early > 0) {
            Seconds(early);
            cam->SetActive(false);  // its last waypoint
            // The HUD is back as soon as the camera goes off, with no frame in between.
            EXPECT_TRUE(hud->activeSelf());
            continue;
        }
        Seconds(5.9);
        EXPECT_FALSE(hud->activeSelf());
        Seconds(0.2);
        EXPECT_TRUE(hud->activeSelf());
        EXPECT_FALSE(cam->activeSelf());
    }
}

// The sign stays only while 2 or 3 missions are unlocked.
TEST_F(World, TheNewcomersSignShowsAtTwoOrThreeUnlockedMissions) {
    for (int unlocked : {1, 2, 3, 4, 12}) {
        PrefsManager::SetLevelLocking(unlocked);
        GameObject* sign = Make("Sign");
        // The component is added while the sign is off, so its check runs on the activation below,
        // after the unlocked count has been stored.
        sign->SetActive(false);
        sign->AddComponent<OffAfterLevel>();
        sign->SetActive(true);
        EXPECT_EQ(sign->activeSelf(), unlocked == 2 || unlocked == 3) << unlocked;
    }
}

}  // namespace
