// The world actors of the authored missions, played in the real play scene: the finish and
// fail lines of the river race (level 4) with its boosts and rival, a coin, the mud pit of the
// poachers' camp (level 6), the fleeing boats (level 8), the thief under his arrow (level 9),
// the police chase with its car and cut scene (level 14), the arrow and the sandbank of the
// bridge run (level 15).
#include <gtest/gtest.h>

#include "PlaySceneFixture.h"
#include "gameplay/ArrowPointer.h"
#include "gameplay/BoatAiScript.h"
#include "gameplay/ChangeEnviroment.h"
#include "gameplay/CounterUp.h"
#include "gameplay/LevelContent.h"
#include "gameplay/PoliceCatchManager.h"
#include "gameplay/PropsTrigger.h"
#include "gameplay/StartElesticAttack.h"
#include "gameplay/TimeController.h"
#include "gameplay/TriggerObject.h"
#include "gameplay/TriggerParking.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/packages/AIAgent.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/art/BipedRig.h"

using eng::GameObject;
using eng::Vec3;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
constexpr const char* kLongPlay =
    "a minute of play; the shorter actor tests run under the sanitizer";

constexpr int kRiverRace = 4, kPoachers = 6, kBoats = 8, kStormDrain = 9, kHarbour = 12,
              kPolice = 14, kBridges = 15;

struct Mission {
    PlayScene s;
    explicit Mission(int level) : s("challange", level) {}

    GameObject& Croc() { return *s.lm().selectPlayer.Get(); }
    void Put(Vec3 at) { Croc().transform().SetPosition(at); }
    void PutAt(GameObject* go) { Put(go->transform().position()); }
    GameObject* Actor(const std::string& name) { return s.InLevel("Actors/" + name); }
    GameObject* Spot(int objective) {
        return s.InLevel("Checkpoints/Checkpoint" + std::to_string(objective));
    }
    /// Reports the first `n` objectives reached, waiting out each flash.
    void Pass(int n) {
        for (int i = 0; i < n; ++i) {
            s.tracker().Progressed();
            ASSERT_TRUE(s.Until([&] { return !s.tracker().fading; }, 5));
        }
    }
    float Flat(GameObject* a, Vec3 b) {
        Vec3 d = a->transform().position() - b;
        return Vec3{d.x, 0, d.z}.Length();
    }
};

// The race's finish is the third objective; the weir lies beyond it.
struct RiverRace : ::testing::Test, Mission {
    RiverRace() : Mission(kRiverRace) {}
    GameObject* finish = nullptr;
    void SetUp() override {
        s.StartPlaying();
        Pass(2);
        finish = Spot(3);
        ASSERT_TRUE(finish && finish->activeInHierarchy() && finish->CompareTag("Finish"));
    }
};

TEST_F(RiverRace, TheFinishLineEndsTheLevelOnceAndTheWeirAfterItDoesNothing) {
    PutAt(finish);
    s.GameSeconds(0.5);
    Put({-150, 0, -6});  // out, and across the line again
    s.GameSeconds(0.5);
    PutAt(finish);
    s.GameSeconds(0.5);
    PutAt(Actor("FailZone"));
    s.GameSeconds(3);
    EXPECT_FALSE(s.Shown("LevelFailMenu"));
    EXPECT_TRUE(Croc().activeSelf());
    ASSERT_TRUE(s.Until([&] { return s.Shown("LevelCompleteMenu"); }, 3));
    s.RealSeconds(8);
    EXPECT_FALSE(s.Shown("LevelFailMenu"));
    EXPECT_EQ(s.Progressions("Complete"), 1);
}

TEST_F(RiverRace, TheWeirFailsWithTheCrashAndTheFinishAfterItDoesNothing) {
    PutAt(Actor("FailZone"));
    s.GameSeconds(1);
    EXPECT_TRUE(Croc().GetComponent<TriggerObject>()->isStop);
    PutAt(finish);
    s.GameSeconds(0.9);
    EXPECT_FALSE(s.Shown("LevelFailMenu"));
    ASSERT_TRUE(s.Until([&] { return s.Shown("LevelFailMenu"); }, 1));
    EXPECT_EQ(s.Text("LevelfailSetment"), "Crashed!!! \n Drive carefully.");
    EXPECT_FALSE(Croc().activeSelf());
    s.RealSeconds(7);
    EXPECT_FALSE(s.Shown("LevelCompleteMenu"));
}

TEST_F(RiverRace, AFinishCrossedAfterTheTimeIsUpDoesNotWin) {
    auto* timer = s.Find("RCC_Canvas")->GetComponent<TimeController>();
    timer->timeToCompleteLevel = 0.1f;
    ASSERT_TRUE(s.Until([] { return TimeController::isTimeOver(); }, 2));
    PutAt(finish);  // within the 2 s before the time-up fail
    ASSERT_TRUE(s.Until([&] { return s.Shown("LevelFailMenu"); }, 4));
    s.RealSeconds(6);
    EXPECT_FALSE(s.Shown("LevelCompleteMenu"));
    EXPECT_EQ(s.Progressions("Complete"), 0);
}

// The last kill coming after the time ran out does not win the lost level either.
TEST(TimeUp, AKillAfterItDoesNotWin) {
    PlayScene s("challange", 7);  // kill 4 wolves
    s.StartPlaying();
    s.Frames(2);  // the countdown has started
    s.Find("RCC_Canvas")->GetComponent<TimeController>()->timeToCompleteLevel = 0.1f;
    ASSERT_TRUE(s.Until([] { return TimeController::isTimeOver(); }, 2));
    for (int i = 0; i < 4; ++i) s.tracker().EnemyKilled();
    EXPECT_EQ(s.tracker().Progress, 1);
    ASSERT_TRUE(s.Until([&] { return s.Shown("LevelFailMenu"); }, 4));
    s.RealSeconds(6);
    EXPECT_FALSE(s.Shown("LevelCompleteMenu"));
}

// Before the finish is out the rival takes the boosts on its line; the crocodile takes one too.
// Once the finish line shows, the boosts are put away and the rival's watch stops at it.
TEST(RiverRival, TakesTheBoostsOnItsLineAndStopsItsWatchAtTheFinish) {
    if (kSanitized) GTEST_SKIP() << kLongPlay;
    Mission m(kRiverRace);
    m.s.StartPlaying();
    m.Put({-240, 0, -100});  // on the bank, out of the race
    GameObject* rival = m.Actor("Rival");
    GameObject* burst = &rival->transform().Find("YellowBurst")->gameObject();
    ASSERT_FALSE(burst->activeSelf());
    GameObject* yellow = m.Actor("YellowBoost2");
    ASSERT_TRUE(m.s.Until([&] { return !yellow->activeSelf(); }, 30)) << "the rival missed it";
    EXPECT_TRUE(burst->activeSelf());
    GameObject* blue = m.Actor("YellowBoost4");
    m.PutAt(blue);
    m.s.GameSeconds(0.2);
    EXPECT_FALSE(blue->activeSelf());
    m.Put({-240, 0, -100});
    m.Pass(2);
    EXPECT_FALSE(m.Actor("BlueBoost3")->activeSelf());  // put away with the finish out
    auto* watch = rival->GetComponent<CounterUp>();
    ASSERT_TRUE(m.s.Until([&] { return watch->stopTimer; }, 60)) << "the rival never finished";
    std::string at = watch->timer;
    m.s.GameSeconds(2);
    EXPECT_EQ(watch->timer, at);
    EXPECT_FALSE(m.s.Shown("LevelCompleteMenu"));  // only the crocodile's finish ends the level
}

// A coin touched by the crocodile goes and pays once, however many of its colliders touch it:
// both of its coin reactions answer the first contact, the predator's (50) switching the coin
// off and the trigger object's (10) still hearing it; the other colliders' contacts end there.
TEST(Coin, TouchedByTheCrocodileGoesAndPaysBothReactionsOnce) {
    Mission m(kStormDrain);
    m.s.StartPlaying();
    GameObject* coin = m.s.InLevel("Markers/coin1");
    ASSERT_NE(coin, nullptr);
    m.PutAt(coin);
    m.s.GameSeconds(0.2);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(m.s.lm().coinsCounter, StartElesticAttack::kCoinValue + TriggerObject::kCoinValue);
    EXPECT_EQ(m.s.Text("CoinsText"), "60");
    m.s.GameSeconds(1);
    EXPECT_EQ(m.s.lm().coinsCounter, 60);
}

// Off the map's edge the crocodile falls onto the floor under the level, which fails the level
// half a second later with the fall's reason (a jungle and a city level).
// A jungle and a city mission, and the open jungle of free mode past its far hills.
TEST(FallOff, TheCrocodileThatFallsOffTheWorldFailsTheLevel) {
    const struct {
        const char* mode;
        int level;
    } worlds[] = {{"challange", 5}, {"challange", 10}, {"free", 1}};
    for (const auto& w : worlds) {
        SCOPED_TRACE(std::string(w.mode) + " " + std::to_string(w.level));
        PlayScene s(w.mode, w.level);
        // Beyond the map's edge, and in free mode beyond the hills round it too.
        const float pastHills = LevelContent::Current().jungle.size / 2 + 450;
        const Vec3 off =
            std::string(w.mode) == "free" ? Vec3{pastHills, 0, pastHills} : Vec3{500, 0, 480};
        if (std::string(w.mode) == "free") {
            ASSERT_TRUE(s.Until([&] { return s.Shown("ObjectivePanel"); }));
            s.ui().SkipObjectivePanel();
        } else {
            s.StartPlaying();
        }
        GameObject& croc = *s.lm().selectPlayer.Get();
        croc.transform().SetPosition(off);
        ASSERT_TRUE(s.Until([&] { return croc.transform().position().y < -38; }, 5))
            << "it does not fall";
        s.GameSeconds(0.4);
        EXPECT_FALSE(s.Shown("LevelFailMenu"));
        ASSERT_TRUE(s.Until([&] { return s.Shown("LevelFailMenu"); }, 2));
        EXPECT_EQ(s.Text("LevelfailSetment"), PropsTrigger::kFallFailText);
    }
}

// The harbour's dock works while the dock workers live: machinery and radio on, lights on, the
// van parked. Their deaths stop the work and start the van behind its barrier; the pier stops
// the van and switches the dock's sounds off.
TEST(DockWorks, TheWorkStopsWithTheWorkersAndTheVanStopsAtThePier) {
    Mission m(kHarbour);
    m.s.StartPlaying();
    GameObject* works = m.Actor("DockWorks");
    GameObject* sounds = m.Actor("DockSounds");
    ASSERT_TRUE(works && sounds);
    auto part = [&](GameObject* in, const char* path) {
        eng::Transform* t = in->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    };
    GameObject* engine = part(works, "ParkedVan/VanEngine");
    GameObject* barrier = part(works, "ParkedVan/HazardBarrier");
    GameObject* lights = part(works, "WorkLights");
    GameObject* machinery = part(sounds, "Machinery");
    GameObject* radio = part(sounds, "Radio");
    ASSERT_TRUE(engine && barrier && lights && machinery && radio);
    EXPECT_EQ(sounds->GetComponent<TriggerObject>()->allAudioSource.size(), 2u);
    auto on = [](GameObject* go) { return go->activeInHierarchy(); };
    EXPECT_TRUE(on(lights) && on(machinery) && on(radio));
    EXPECT_FALSE(on(engine) || on(barrier));
    EXPECT_TRUE(machinery->GetComponent<eng::AudioSource>()->isPlaying());

    for (int i = 0; i < 4; ++i) m.s.tracker().EnemyKilled();
    GameObject* pier = m.Spot(2);
    ASSERT_TRUE(m.s.Until([&] { return pier->activeInHierarchy(); }, 5));
    m.s.Frames(2);
    EXPECT_FALSE(on(lights) || on(machinery) || on(radio));
    EXPECT_TRUE(on(sounds));
    EXPECT_TRUE(on(engine) && on(barrier));
    EXPECT_TRUE(engine->GetComponent<eng::AudioSource>()->isPlaying());

    m.PutAt(pier);
    ASSERT_TRUE(m.s.Until([&] { return !pier->activeInHierarchy(); }, 3));
    m.s.Frames(2);
    EXPECT_FALSE(on(engine) || on(barrier));
    EXPECT_FALSE(on(sounds));
}

// A binding with a vehicle number the level does not have changes nothing.
TEST(DockWorks, AVehicleNumberOutsideTheListChangesNothing) {
    Mission m(kHarbour);
    m.s.StartPlaying();
    auto* dock = m.Actor("DockWorks")->GetComponent<TriggerObject>();
    GameObject* barrier = dock->backHardel.Get();
    for (int value : {-1, 1, 7}) {
        dock->MakeVehicleActive(value);
        EXPECT_FALSE(barrier->activeSelf()) << value;
    }
    dock->MakeVehicleActive(0);
    EXPECT_TRUE(barrier->activeSelf() && dock->props[0]->activeSelf());
    dock->MakeVehicleUnActive(3);
    EXPECT_TRUE(barrier->activeSelf());
    dock->MakeVehicleUnActive(0);
    EXPECT_FALSE(barrier->activeSelf() || dock->props[0]->activeSelf());
}

TEST(MudPit, FillsOverSeveralStaysAndReportsOnce) {
    Mission m(kPoachers);
    m.s.StartPlaying();
    for (int i = 0; i < 4; ++i) m.s.tracker().EnemyKilled();
    ASSERT_TRUE(m.s.Until([&] { return !m.s.tracker().fading; }, 5));
    GameObject* pit = m.Spot(2);
    ASSERT_TRUE(pit->activeInHierarchy());
    EXPECT_TRUE(m.s.Shown("ParkingBar"));
    auto* bar = m.s.Find("ParkingBar")->GetComponent<eng::Image>();
    m.PutAt(pit);
    m.s.GameSeconds(1);
    float first = bar->fillAmount();
    EXPECT_NEAR(first, 0.5f, 0.03f);
    m.Put(pit->transform().position() + Vec3{20, 0, 0});
    m.s.GameSeconds(1);
    EXPECT_FLOAT_EQ(bar->fillAmount(), first);  // kept while away
    EXPECT_EQ(m.s.tracker().Progress, 1);
    m.PutAt(pit);
    ASSERT_TRUE(m.s.Until([&] { return m.s.tracker().Progress == 2; }, 2));
    m.s.GameSeconds(1);
    EXPECT_EQ(m.s.tracker().Progress, 2);
    EXPECT_EQ(m.Croc().transform().Find("ParkSensor"), nullptr);
    EXPECT_EQ(pit->GetComponent<TriggerParking>(), nullptr);
    ASSERT_TRUE(m.s.Until([&] { return m.s.Shown("LevelCompleteMenu"); }, 10));
}

TEST(FleeingBoats, ARingGoesRoundAndALineStopsAtItsLastPoint) {
    if (kSanitized) GTEST_SKIP() << kLongPlay;
    Mission m(kBoats);
    m.s.StartPlaying();
    m.Put({30, 0, -150});  // far from both: they keep their far speed
    GameObject* ring = m.Actor("FleeingBoat1");
    GameObject* line = m.Actor("FleeingBoat2");
    GameObject* end = m.Actor("FleeingBoat2Point3");
    GameObject* ringFirst = m.Actor("FleeingBoat1Point1");
    auto* ai = ring->GetComponent<BoatAiScript>();
    ASSERT_TRUE(m.s.Until([&] { return ai->target.Get() == &ringFirst->transform(); }, 120))
        << "the ring never closed";
    EXPECT_FLOAT_EQ(ai->speed, 1.5f);
    ASSERT_TRUE(m.s.Until([&] { return m.Flat(line, end->transform().position()) < 0.1f; }, 60));
    Vec3 rest = line->transform().position();
    m.s.GameSeconds(3);
    EXPECT_LT(m.Flat(line, rest), 0.01f);
    EXPECT_EQ(line->GetComponent<BoatAiScript>()->target.Get(), &end->transform());
}

// The most a rig's right hip turns over the next `seconds` of play: its legs stride while it
// walks and keep still while it stands.
float Stride(PlayScene& s, GameObject& character, double seconds = 0.5) {
    auto* rig = character.GetComponentInChildren<BipedRig>();
    if (!rig) return -1;
    const eng::Transform& hip = *rig->legs[1].upper.t;
    const eng::Quat start = hip.localRotation();
    float most = 0;
    for (double end = s.app.time().time + seconds; s.app.time().time < end;) {
        s.Frames(1);
        most = std::max(most, eng::Angle(start, hip.localRotation()));
    }
    return most;
}

TEST(Thief, RunsHisWaypointsUnderTheArrow) {
    Mission m(kStormDrain);
    m.s.StartPlaying();
    GameObject* thief = m.Actor("Thief");
    GameObject* second = m.Actor("ThiefPoint2");
    auto* agent = thief->GetComponent<eng::NavMeshAgent>();
    ASSERT_TRUE(m.s.Until([&] { return agent->hasPath(); }, 3));
    float before = m.Flat(thief, second->transform().position());
    m.s.GameSeconds(2.5);
    EXPECT_GT(Stride(m.s, *thief), 20) << "he glides";
    EXPECT_LT(m.Flat(thief, second->transform().position()), before - 5);
    GameObject* arrow = m.Actor("ThiefArrow");
    Vec3 to = (thief->transform().position() - arrow->transform().position()).Normalized();
    EXPECT_GT(Dot(arrow->transform().forward(), to), 0.99f);
    EXPECT_LT(m.Flat(arrow, m.Croc().transform().position()), 0.01f);
    // His mate froze with his hands up, and the model shows it: both hands over his head.
    GameObject* mate = m.Actor("GangThief");
    EXPECT_FALSE(mate->GetComponent<eng::Animator>()->enabled());
    auto* rig = mate->GetComponentInChildren<BipedRig>();
    ASSERT_NE(rig, nullptr);
    EXPECT_FLOAT_EQ(rig->handsUpAmount(), 1);
    for (const BipedRig::Limb& arm : rig->arms)
        EXPECT_GT(arm.lower.t->TransformPoint({0, -0.29f, 0}).y, rig->head.t->position().y);
}

TEST(BridgeRun, TheArrowPointsAtEachCheckpointAndTheSandbankEndsTheRunOnce) {
    Mission m(kBridges);
    m.s.StartPlaying();
    auto* arrow = m.Actor("ProofArrow")->GetComponent<ArrowPointer>();
    m.s.GameSeconds(2.1);
    EXPECT_EQ(arrow->enemy.Get(), m.Spot(1));
    m.Pass(1);
    m.s.Frames(2);
    EXPECT_EQ(arrow->enemy.Get(), m.Spot(2));
    m.Pass(2);
    GameObject* bank = m.Spot(4);
    ASSERT_TRUE(bank->activeInHierarchy());
    m.PutAt(bank);
    ASSERT_TRUE(m.s.Until([&] { return m.s.tracker().Progress == 4; }, 2));
    EXPECT_FALSE(m.Actor("ProofArrow")->activeSelf());
    m.Put(bank->transform().position() + Vec3{15, 0, 0});
    m.s.GameSeconds(0.5);
    m.PutAt(bank);
    m.s.GameSeconds(0.5);
    EXPECT_EQ(m.s.tracker().Progress, 4);
    ASSERT_TRUE(m.s.Until([&] { return m.s.Shown("LevelCompleteMenu"); }, 10));
}

struct PoliceChase : ::testing::Test, Mission {
    PoliceChase() : Mission(kPolice) {}
};

TEST_F(PoliceChase, OfficersRunAfterTheCrocodileOnlyOncePlayStarts) {
    std::vector<GameObject*> officers;
    for (const AssociatedObject& a : s.intro().LevelProperties.All[0].AsociatedObjects)
        officers.push_back(a.AObject.Get());
    ASSERT_EQ(officers.size(), 5u);
    Vec3 spawn = Croc().transform().position();
    std::vector<float> before;
    for (GameObject* o : officers) before.push_back(Flat(o, spawn));
    s.GameSeconds(2);  // the intro: nobody comes yet
    for (size_t i = 0; i < officers.size(); ++i)
        EXPECT_NEAR(Flat(officers[i], spawn), before[i], 2.5f);
    s.StartPlaying();
    s.GameSeconds(4);
    int closer = 0;
    for (size_t i = 0; i < officers.size(); ++i) {
        auto* chase = officers[i]->GetComponent<PoliceCatchManager>();
        ASSERT_TRUE(chase && chase->enabled());
        EXPECT_EQ(chase->player.Get(), s.Find("PlayerPoint"));
        closer += Flat(officers[i], Croc().transform().position()) < before[i] - 3;
    }
    EXPECT_GE(closer, 4);
}

TEST_F(PoliceChase, TheCarHaltsAtTheRoadblockAndItsCutSceneHandsTheViewBack) {
    s.StartPlaying();
    GameObject* arrival = Actor("PoliceArrival");
    ASSERT_TRUE(s.Until([&] { return arrival->activeSelf(); }, 20)) << "the car never arrived";
    GameObject* car = Actor("PoliceCar");
    EXPECT_TRUE(car->GetComponent<eng::Rigidbody>()->isKinematic());
    EXPECT_EQ(car->GetComponent<eng::MinimapMarker>(), nullptr);  // taken off the minimap
    GameObject* cam = s.InLevel("Actors/PoliceArrival/CinematicCam");
    ASSERT_TRUE(cam && cam->activeInHierarchy());
    s.Frames(2);
    EXPECT_FALSE(s.Shown("RCC_Canvas"));
    EXPECT_FLOAT_EQ(s.timeScale(), 1);
    // The two officers jump out and run to their post.
    for (const char* name : {"Officer1", "Officer2"})
        EXPECT_GT(Stride(s, *s.InLevel(std::string("Actors/PoliceArrival/") + name)), 20)
            << name << " glides";
    EXPECT_EQ(s.lm().Level1Camera.Get(), cam);
    s.GameSeconds(6.1);
    EXPECT_FALSE(cam->activeInHierarchy());
    EXPECT_TRUE(s.Shown("RCC_Canvas"));
    EXPECT_TRUE(s.Shown("WantedBeacon"));
    EXPECT_FALSE(s.InLevel("Actors/PoliceCar/Beacon")->activeSelf());
    // The two officers from the car are at their post by now and stand guard.
    for (const char* name : {"Officer1", "Officer2"}) {
        GameObject* o = s.InLevel(std::string("Actors/PoliceArrival/") + name);
        ASSERT_NE(o, nullptr);
        EXPECT_FALSE(o->GetComponent<eng::NavMeshAgent>()->enabled()) << name;
        auto* rig = o->GetComponentInChildren<BipedRig>();
        ASSERT_NE(rig, nullptr);
        EXPECT_FLOAT_EQ(rig->guardAmount(), 1) << name;  // the stance shows
        EXPECT_FLOAT_EQ(rig->handsUpAmount(), 0) << name;
        EXPECT_LT(Stride(s, *o, 0.2), 1) << name << " walks on the spot";
    }
}

}  // namespace

namespace {

// Level 1 is about moving and eating: no strike button. From level 2 on it rests 1 s a press.
TEST(StrikeButton, IsHiddenInLevelOneAndRestsASecondAfterAPress) {
    for (int level : {1, 2}) {
        PlayScene s("challange", level);
        s.StartPlaying();
        s.Frames(2);
        GameObject* go = s.Find("TargetButton");
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->activeSelf(), level != 1) << level;
        if (level == 1) continue;
        auto* button = go->GetComponent<eng::Button>();
        ASSERT_TRUE(button->Click());
        EXPECT_FALSE(button->interactable());
        EXPECT_FALSE(button->Click());  // resting: the press goes nowhere
        s.GameSeconds(0.9);
        EXPECT_FALSE(button->interactable());
        s.GameSeconds(0.2);
        EXPECT_TRUE(button->interactable());
    }
}

// Free mode's far hills: one texture set picked for the run, its first texture on the ground
// and its sky for the scene.
TEST(RandomTerrain, BuildsTheHillsOfTheChosenSetWithItsSky) {
    PlayScene s("free", 1);
    s.Frames(2);
    ChangeEnviroment* env = ChangeEnviroment::Instance();
    ASSERT_NE(env, nullptr);
    ASSERT_GE(env->selectedtexture, 0);
    ASSERT_LT(env->selectedtexture, static_cast<int>(env->TerrainTextures.size()));
    const auto& set = env->TerrainTextures[static_cast<size_t>(env->selectedtexture)].Textures;
    EXPECT_EQ(env->selectedTexture, set[1]);
    ASSERT_EQ(env->terraindata.layers.size(), set.size());
    EXPECT_FLOAT_EQ(env->terraindata.layers[0].tileSize.x, 700);
    GameObject* hills = env->terrain.Get();
    ASSERT_NE(hills, nullptr);
    EXPECT_EQ(hills->transform().position(), env->terrainTransform->position());
    const eng::Material& ground = *hills->GetComponent<eng::MeshRenderer>()->sharedMaterial();
    EXPECT_EQ(ground.mainTexture, set[0]);
    EXPECT_FLOAT_EQ(ground.mainTextureScale.x, env->terraindata.size / 700);
    EXPECT_EQ(eng::RenderSettings::Current().skybox,
              env->skyboxes[static_cast<size_t>(env->selectedtexture)]);
}

}  // namespace
