// The strike on a chosen victim: the blow, holding and chewing, dropping and throwing the
// body, slow motion, the target button, and the camera's victory orbit.
#include <gtest/gtest.h>

#include <vector>

#include "CreaturesTestSupport.h"
#include "gameplay/ChangeCanvasGroup.h"
#include "gameplay/ObjectiveHandler.h"
#include "gameplay/OrbitFreeLookCamera.h"
#include "gameplay/PredatorAnimal.h"
#include "gameplay/PredatorBiteTrigger.h"
#include "gameplay/StartElesticAttack.h"
#include "gameplay/StrikeSlowMotion.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/packages/AIAgent.h"
#include "platform/packages/MarkerRegistry.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "profile/PrefsManager.h"
#include "scenes/PlayerFactory.h"
#include "scenes/UiBuild.h"

using creatures::CreatureWorld;
using creatures::LevelSetup;
using eng::GameObject;

namespace {

// Out of the crocodile's reach, so that only the strike touches it.
constexpr eng::Vec3 kVictimAt{0, 0, 8};

// True only when every capsule found is enabled and the rigidbody is not kinematic, so a single
// disabled capsule makes it false. A false result therefore doesn't say which part is off. The
// body must carry a Rigidbody, since the pointer is used unchecked.
bool Falling(GameObject& body) {
    bool capsulesOn = true;
    for (auto* c : body.GetComponentsInChildren<eng::CapsuleCollider>(true))
        capsulesOn = capsulesOn && c->enabled();
    return capsulesOn && !body.GetComponent<eng::Rigidbody>()->isKinematic();
}

// Lands the blow directly through EndSlowMo, with no attack clip played. The victim takes it
// inside that call, so callers can check death and holding at once. The same call also requests
// slow motion, which is why later waits are counted in game time.
GameObject* StrikeAt(CreatureWorld& w, const char* kind) {
    GameObject* victim = w.Spawn(kind, kVictimAt);
    w.RunFor(0.05);
    w.predator->Target = &victim->transform();
    w.animal->cameraRelative = false;  // as during a strike
    w.predator->EndSlowMo();
    return victim;
}

}  // namespace

TEST(Strike, ANotEatableVictimIsKilledAndDroppedAsABodyWhileControlReturns) {
    CreatureWorld w;
    GameObject* goat = StrikeAt(w, "wild_goat");
    EXPECT_TRUE(goat->GetComponent<eng::AIAgent>()->dead());
    EXPECT_EQ(goat->transform().parent(), nullptr) << "nothing is held in the jaw";
    EXPECT_FALSE(w.predator->bloodEffect->activeSelf());
    // 0.45 s and then 0.1 s more bracket the 0.5 s drop: still held back at 0.45, done by 0.55.
    // Slow motion stretches the real time this takes, so a wait in real seconds would miss the
    // window.
    w.RunForGameTime(0.45);
    EXPECT_FALSE(Falling(*goat));
    EXPECT_FALSE(w.animal->cameraRelative);
    w.RunForGameTime(0.1);
    EXPECT_TRUE(Falling(*goat)) << "dropped 0.5 s after the blow";
    EXPECT_TRUE(w.animal->cameraRelative) << "control back 0.5 s after the blow";
}

TEST(Strike, APersonIsHeldAtTheHumanBitePointAndChewedFiveTimesThenRemoved) {
    CreatureWorld w;
    // A scripted person: no death routine of its own to remove the body first.
    eng::Ref<GameObject> person = StrikeAt(w, "fisherman");
    // The body becomes a sibling of the bite point, not its child: it shares the point's parent
    // and is placed at the point's position.
    eng::Transform* point = w.predator->humanPosition.Get();
    EXPECT_EQ(person->transform().parent(), point->parent());
    EXPECT_LT(eng::Distance(person->transform().position(), point->position()), 1e-4f);
    EXPECT_TRUE(w.predator->bloodEffect->activeSelf());

    std::vector<double> bites;
    w.animal->onAttack.AddListener([&](int) { bites.push_back(w.app().time().time); });
    double start = w.app().time().time;
    w.predator->StartCoroutine(w.predator->AttackingChange());
    // The Ref turns false once the person is destroyed, which makes it usable as the end
    // condition; a raw pointer would be left dangling here.
    ASSERT_TRUE(w.RunUntil([&] { return !person; }, 30));
    double removed = w.app().time().time - start;
    // Keeps the last five entries: with 6 recorded, 6 - 5 = 1 is erased from the front. With fewer
    // than five the min makes the count 0, so nothing is erased and the size check below reports
    // the shortage.
    bites.erase(bites.begin(), bites.end() - std::min<size_t>(bites.size(), 5));  // strike's own
    ASSERT_EQ(bites.size(), 5u);
    for (size_t i = 1; i < bites.size(); ++i) EXPECT_NEAR(bites[i] - bites[i - 1], 1.01, 0.04);
    // Bite times are absolute while the removal time counts from the start, so the start is
    // subtracted from the last bite before the two are compared.
    EXPECT_NEAR(removed - (bites.back() - start), 1.0, 0.06) << "a second after the last chew";
    EXPECT_FALSE(w.predator->isAttackEatAble);
    EXPECT_FALSE(w.predator->bloodEffect->activeSelf());
}

// A scripted person has no death handling of its own: the strike that holds and chews it is
// its death, and counts once, whatever else touches the body it holds.
TEST(Strike, AStruckScriptedPersonCountsAsOneKillOnAPersonLevel) {
    CreatureWorld w;
    GameObject* person = StrikeAt(w, "fisherman");
    EXPECT_EQ(w.tracker->Enemies, 2);
    auto* bite = w.player->GetComponentInChildren<PredatorBiteTrigger>(true);
    // The contact is delivered by hand, and the count is read only after the second blow too, so
    // an extra kill from either would show.
    bite->OnTriggerEnter(*person->GetComponent<eng::CapsuleCollider>());
    w.predator->EndSlowMo();  // a second blow on the same body
    EXPECT_EQ(w.tracker->Enemies, 2);
}

TEST(Strike, TwoStrikesInARowSlowTimeDownAndBringItBack) {
    CreatureWorld w;
    eng::Time& t = w.app().time();
    // No target is set, so this exercises the time switch alone. Each call flips it: the first
    // slows time, the second restores it.
    w.predator->EndSlowMo();
    double start = t.realtimeSinceStartup;
    ASSERT_TRUE(w.RunUntil([&] { return t.timeScale == 0.25f; }, 1));
    // Measured on the real clock, because game time is itself being slowed during the change.
    EXPECT_NEAR(t.realtimeSinceStartup - start, 0.15, 0.02);
    // The physics step shrinks with the time scale, 0.02 * 0.25 = 0.005, which keeps 50 physics
    // steps per real second in slow motion.
    EXPECT_NEAR(t.fixedDeltaTime, 0.02f * 0.25f, 1e-5f);
    w.RunFor(1);
    EXPECT_EQ(t.timeScale, 0.25f) << "slow motion lasts until the next request";
    w.predator->EndSlowMo();
    start = t.realtimeSinceStartup;
    ASSERT_TRUE(w.RunUntil([&] { return t.timeScale == 1.0f; }, 1));
    EXPECT_NEAR(t.realtimeSinceStartup - start, 0.15, 0.02);
    EXPECT_FALSE(w.player->GetComponent<StrikeSlowMotion>()->startSlowMo);
}

TEST(Strike, ThrowingDropsTheBodyAndItComesToRestTwoSecondsLater) {
    CreatureWorld w;
    GameObject* person = StrikeAt(w, "person");
    w.RunForGameTime(0.6);
    // Cleared again after the wait, so that finding it true below can only be the work of
    // ThrowOnGround.
    w.animal->cameraRelative = false;
    w.predator->ThrowOnGround();
    EXPECT_EQ(person->transform().parent(), nullptr);
    EXPECT_TRUE(Falling(*person));
    EXPECT_TRUE(w.animal->cameraRelative);
    w.RunForGameTime(2.05);
    EXPECT_TRUE(person->GetComponent<eng::Rigidbody>()->isKinematic());
    // Each capsule is checked by itself, since a false Falling would already follow from the
    // kinematic body.
    for (auto* c : person->GetComponentsInChildren<eng::CapsuleCollider>(true))
        EXPECT_FALSE(c->enabled());
}

TEST(Strike, TheTargetButtonPicksItsVictimAndHidesEveryMarker) {
    struct Case {
        int level;
        int tutorial;
        bool hand;
    } cases[] = {{2, 0, true}, {2, 1, false}, {3, 0, false}};
    for (const Case& c : cases) {
        LevelSetup s;
        s.number = c.level;
        CreatureWorld w(s);
        PrefsManager::SetTutorial(c.tutorial);
        std::vector<GameObject*> prey;
        for (float x : {-6.0f, 0.0f, 6.0f}) prey.push_back(w.Spawn("deer", {x, 0, 10}));
        GameObject* button = w.scene().CreateObject("TargetButton");
        auto* target = button->AddComponent<ChangeCanvasGroup>();
        target->AiPlayer = prey[1];
        target->hand = w.scene().CreateObject("Hand");
        // Starts hidden, so the hand can be seen active only if the button's component switched it
        // on during the run.
        target->hand->SetActive(false);
        w.RunFor(0.05);
        EXPECT_EQ(target->hand->activeSelf(), c.hand) << "level " << c.level;
        target->ButtonSetTarget();
        EXPECT_EQ(w.predator->Target.Get(), &prey[1]->transform());
        for (GameObject* p : prey) EXPECT_FALSE(p->GetComponent<eng::MinimapMarker>()->shown());
    }
}

TEST(Strike, StartStrikeLungesAtTheTargetAndTheClipLandsTheBlow) {
    CreatureWorld w;
    GameObject* deer = w.Spawn("deer", kVictimAt);
    w.RunFor(0.05);
    w.predator->Target = &deer->transform();
    // Here the whole strike runs: the test never calls EndSlowMo, so both the blow and the later
    // return to normal speed must come from the clip.
    ASSERT_TRUE(StartStrike(*w.player));
    ASSERT_TRUE(w.RunUntil([&] { return w.app().time().timeScale < 1.0f; }, 1))
        << "the blow slows time";
    EXPECT_GT(w.player->transform().position().z, kVictimAt.z - 3) << "leapt to its victim";
    EXPECT_TRUE(deer->GetComponent<eng::AIAgent>()->dead());
    EXPECT_EQ(deer->transform().parent(), w.predator->GoatBite->parent()) << "a deer: GoatBite";
    ASSERT_TRUE(w.RunUntil([&] { return w.app().time().timeScale == 1.0f; }, 5))
        << "the clip's second blow call restores it";
}

TEST(Strike, AStrikeCutShortByAHitStillHandsTheStickBack) {
    CreatureWorld w;
    GameObject* deer = w.Spawn("deer", kVictimAt);
    w.RunFor(0.05);
    w.predator->Target = &deer->transform();
    ASSERT_TRUE(StartStrike(*w.player));
    // No frame runs between the start and this hit, so the clip cannot have reached its blow. The
    // flag must then be restored by something other than the blow, and the deer must still be
    // alive.
    w.animal->Damage(10, {});  // ends the attack clip before its blow
    ASSERT_FALSE(w.animal->attacking());
    w.RunFor(0.2);
    EXPECT_TRUE(w.animal->cameraRelative);
    EXPECT_FALSE(deer->GetComponent<eng::AIAgent>()->dead());
}

TEST(Strike, TheHudTargetButtonOffersTheNearestVictimInReachAndStrikesIt) {
    CreatureWorld w;
    GameObject* canvas = w.scene().CreateObject("Controls");
    ui::Canvas(*canvas);
    GameObject* button = AddTargetButton(canvas->transform(), *w.player);
    auto* target = button->GetComponent<ChangeCanvasGroup>();
    auto* group = button->GetComponent<eng::CanvasGroup>();
    w.RunFor(0.3);
    EXPECT_FALSE(target->AiPlayer) << "nobody in reach";
    EXPECT_EQ(group->alpha(), 0);
    GameObject* far = w.Spawn("deer", {0, 0, 11.5f});
    // From the origin this deer is about 7.6 away (the root of 9 + 49) against 11.5 for the other.
    // It is spawned second, so picking the first one created would fail.
    GameObject* near = w.Spawn("deer", {3, 0, 7});
    w.Spawn("deer", {0, 0, 30});  // beyond its attacking distance
    w.RunFor(0.3);
    EXPECT_EQ(target->AiPlayer.Get(), near);
    EXPECT_EQ(group->alpha(), 1);
    ASSERT_TRUE(button->GetComponent<eng::Button>()->Click());
    EXPECT_EQ(w.predator->Target.Get(), &near->transform());
    EXPECT_TRUE(w.RunUntil([&] { return near->GetComponent<eng::AIAgent>()->dead(); }, 1));
    EXPECT_FALSE(far->GetComponent<eng::AIAgent>()->dead());
}

TEST(Strike, TheVictoryOrbitFollowsTheSecondTargetAndTurnsByItself) {
    CreatureWorld w;
    auto* orbit = w.camera->GetComponent<OrbitFreeLookCamera>();
    GameObject* focus = w.scene().CreateObject("Focus");
    // Placed well away from the origin, so that the distance check at the end shows the camera
    // really went to the second target.
    focus->transform().SetPosition({20, 0, 20});
    orbit->SecondTarget = &focus->transform();
    orbit->followSpeed = 0;
    orbit->isAutoRotate = true;
    w.RunFor(0.05);
    float yaw = orbit->yaw();
    for (int i = 0; i < 10; ++i) w.app().Step();
    // The turn is a fixed amount per frame with no frame time in it, so ten steps give ten times
    // the single step.
    EXPECT_NEAR(orbit->yaw() - yaw, 10 * OrbitFreeLookCamera::kOrbitLook * orbit->turnSpeed, 1e-3f);
    // A camera set back by the distance and raised by the height is at most their sum away; 0.5 is
    // slack.
    EXPECT_LT(eng::Distance(w.camera->transform().position(), focus->transform().position()),
              orbit->distance + orbit->height + 0.5f);
}
