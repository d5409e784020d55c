// The crocodile's own behaviour: hunger by level, the low-health warning, stamina, deaths and
// their reasons, the automatic bite, pick-ups, and the bite on people, pets and failures.
#include <gtest/gtest.h>

#include "CreaturesTestSupport.h"
#include "gameplay/LevelManger.h"
#include "gameplay/ObjectiveHandler.h"
#include "gameplay/OrbitFreeLookCamera.h"
#include "gameplay/PredatorAnimal.h"
#include "gameplay/PredatorInput.h"
#include "gameplay/StartElesticAttack.h"
#include "gameplay/TriggerObject.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/packages/AIAgent.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/PreyTemplates.h"
#include "session/UIManagerObject.h"

using creatures::CreatureWorld;
using creatures::LevelSetup;
using eng::GameObject;

namespace {

// Describes a mission world by the level number, which sets the hunger rate, by the type, which
// decides whose death counts, and by the number of kills still wanted.
LevelSetup Mission(int level, LevelType type = LevelType::Human, int enemies = 3) {
    LevelSetup s;
    s.number = level;
    s.type = type;
    s.enemies = enemies;
    return s;
}

// Zero releases the axis instead of holding it at 0, so a test must end its movement with
// HoldStick(0) before it measures anything at rest.
void HoldStick(float vertical) {
    if (vertical == 0)
        eng::Input::Get().ReleaseAxis("Vertical");
    else
        eng::Input::Get().HoldAxis("Vertical", vertical);
}

// An empty or destroyed reference counts as inactive. Only the object's own flag is read, so a
// hidden parent does not change the answer.
bool Active(const eng::Ref<GameObject>& go) {
    return go && go->activeSelf();
}

}  // namespace

TEST(Predator, WearsTheSelectedAccessoriesOnly) {
    struct Case {
        int glasses, neckBand;
    } cases[] = {{2, 0}, {0, 1}, {9, 6}, {10, 3}};  // 10: beyond the models, nothing shows
    // The accessories are part of the setup, so each case builds its own world and does not change
    // them on a living crocodile.
    for (const Case& c : cases) {
        LevelSetup s = Mission(2);
        s.glasses = c.glasses;
        s.neckBand = c.neckBand;
        CreatureWorld w(s);
        // The first active model stores its position plus one, and another active one turns the
        // result into -1, where it stays. With models 2 and 5 active, k goes 0, 2, -1, so a wrong
        // pair cannot pass for a single right one.
        auto shown = [](const std::vector<eng::Ref<GameObject>>& models) {
            int k = 0;
            for (size_t i = 0; i < models.size(); ++i)
                if (models[i]->activeSelf()) k = k ? -1 : static_cast<int>(i) + 1;
            return k;  // the one shown (1-based), 0 for none, -1 for several
        };
        ASSERT_EQ(w.predator->glasses.size(), 9u);
        ASSERT_EQ(w.predator->neckBands.size(), 6u);
        EXPECT_EQ(shown(w.predator->glasses), c.glasses <= 9 ? c.glasses : 0);
        EXPECT_EQ(shown(w.predator->neckBands), c.neckBand);
    }
}

TEST(Predator, TheSwimWakeCarriesAHundredParticlesPerUnitOfSpeed) {
    CreatureWorld w(Mission(2));
    auto* wake = w.predator->swimPartical->GetComponent<eng::ParticleSystem>();
    // 0.125 and 0.375 are exact in binary, so they give true halves: 12.5 becomes 12 and 37.5
    // becomes 38. Plain rounding up would give 13 for the first.
    struct Case {
        float speed;
        int particles;
    } cases[] = {{1, 100}, {0.125f, 12}, {0.375f, 38}, {0.3f, 30}};  // ties go to even
    for (const Case& c : cases) {
        w.predator->swimSpeed(c.speed, true);
        EXPECT_EQ(wake->main.maxParticles, c.particles) << c.speed;
    }
    EXPECT_TRUE(w.predator->swimPartical->activeSelf());
    w.predator->swimSpeed(0.5f, false);
    EXPECT_FALSE(w.predator->swimPartical->activeSelf());
}

TEST(Predator, StarvesWhileMovingAtTheRateOfTheLevel) {
    // The expected life is the start value less ten seconds of hunger: 100 - 10 * 0.1 = 99 up to
    // level 3, and 100 - 10 * 0.5 = 95 from level 4.
    struct Case {
        int level;
        float startLife, lifeAfterTenSeconds;
        const char* axis = "Vertical";
        float timeScale = 1;
    } cases[] = {
        {1, 1, 1},     // the first level starts starving and does not starve further
        {2, 100, 99},  // 0.1 per second up to level 3
        {3, 100, 99},
        {4, 100, 95},                  // the scene's 0.5 per second from level 4
        {4, 100, 95, "Horizontal"},    // turning on the spot is moving too
        {4, 100, 100, "Vertical", 0},  // hunger is game time: none while time stands
    };
    for (const Case& c : cases) {
        CreatureWorld w(Mission(c.level));
        EXPECT_FLOAT_EQ(w.animal->life, c.startLife) << "level " << c.level;
        EXPECT_FLOAT_EQ(w.healthFill->fillAmount(), c.startLife / 100) << "level " << c.level;
        w.RunFor(3);  // standing still costs nothing
        EXPECT_FLOAT_EQ(w.animal->life, c.startLife) << "level " << c.level;
        // Set only after the standing phase, so that the scale affects the moving phase alone. It
        // is put back to 1 before the results are read.
        w.app().time().timeScale = c.timeScale;
        eng::Input::Get().HoldAxis(c.axis, 1);
        w.RunFor(10);
        eng::Input::Get().ReleaseAxis(c.axis);
        w.app().time().timeScale = 1;
        EXPECT_NEAR(w.animal->life, c.lifeAfterTenSeconds, 0.02f)
            << "level " << c.level << " " << c.axis << " time scale " << c.timeScale;
        if (c.level != 1) {
            EXPECT_NEAR(w.healthFill->fillAmount(), w.animal->life / 100, 1e-4f);
        }
    }
}

TEST(Predator, LowHealthWarnsOnceUntilHealingFoodLiftsItAboveTheMark) {
    CreatureWorld w(Mission(4));
    w.input->healthMultiplaxer = 1;
    // Life begins half a point above the mark of 25, so the fall through the mark happens during
    // the first second of movement and not at the start.
    w.animal->life = 25.5f;
    // Vibrations are compared as differences, because the world's counter also takes in shakes
    // with other causes, such as the bite.
    int before = w.vibrations();
    HoldStick(1);
    w.RunFor(1.0);
    EXPECT_TRUE(w.ui->warningImage->gameObject().activeSelf());
    EXPECT_EQ(w.vibrations() - before, 1);
    w.RunFor(1.0);
    HoldStick(0);
    EXPECT_EQ(w.vibrations() - before, 1) << "one warning however long life stays low";

    GameObject* rabbit =
        w.Spawn("healing_rabbit", w.player->transform().TransformPoint({0, 0, 1.8f}));
    ASSERT_TRUE(w.RunUntil([&] { return w.animal->life > 25; }, 1.0)) << "bitten and eaten";
    int afterMeal = w.vibrations();  // the bite itself shakes too
    // This flag is what holds the warning to one. The meal must clear it as life rises above 25,
    // or the later fall would pass without a warning.
    EXPECT_FALSE(w.input->isSingleCalled);
    // The image is hidden shortly after the meal and not in the same step, hence the short wait.
    w.RunFor(0.1);
    EXPECT_FALSE(w.ui->warningImage->gameObject().activeSelf());
    (void)rabbit;

    w.animal->life = 25.2f;
    HoldStick(1);
    w.RunFor(0.5);
    HoldStick(0);
    EXPECT_EQ(w.vibrations() - afterMeal, 1) << "a later fall warns again";
}

TEST(Predator, OnLevelOneEatingAHealingRabbitToFullHealthWinsTheLevel) {
    // A level of type Progress with no enemies: the objective is met by the life gained from the
    // meal, not by a kill count.
    CreatureWorld w(Mission(1, LevelType::Progress, 0));
    EXPECT_FLOAT_EQ(w.animal->life, 1);
    w.RunFor(0.5);
    EXPECT_FALSE(w.ui->warningImage->gameObject().activeSelf()) << "no warning on level 1";
    w.Spawn("healing_rabbit", {0, 0, 1.8f});
    ASSERT_TRUE(w.RunUntil([&] { return w.animal->life > 1; }, 1.0));
    EXPECT_FLOAT_EQ(w.animal->life, 101) << "+100 on level 1, no upper clamp";
    EXPECT_EQ(w.tracker->Progress, 1);
    EXPECT_TRUE(w.ui->IsInvoking(&UIManagerObject::ShowLevelComplete));
    // Checks just before and just after 1 s, at 0.9 s and 1.1 s. The level-complete call is
    // already pending by then, so the celebration does not hold it back.
    w.RunFor(0.9);
    EXPECT_FALSE(Active(w.predator->CompleteEffect));
    w.RunFor(0.2);
    EXPECT_TRUE(Active(w.predator->CompleteEffect)) << "celebration 1 s after the meal";
}

TEST(Predator, RunningDrainsStaminaUntilTheGaitFallsBackToWalking) {
    CreatureWorld w(Mission(1));  // no hunger on level 1
    w.input->PressButton("Run");
    w.RunFor(0.05);
    ASSERT_TRUE(w.input->isrun);
    EXPECT_EQ(w.ui->runbutton->sprite(), "run");
    HoldStick(1);
    // A drain of 2 per second takes 99 off a full 100 in 49.5 s and leaves 1. The gait changes
    // within the next 0.1 s, at about 0.8, so running ends a little before stamina is empty.
    w.RunFor(49.5);
    EXPECT_NEAR(w.input->staminaAmount, 1, 0.05f);
    EXPECT_TRUE(w.input->isrun);
    EXPECT_NEAR(w.staminaFill->fillAmount(), w.input->staminaAmount / 100, 1e-4f);
    w.RunFor(0.1);
    EXPECT_FALSE(w.input->isrun);
    EXPECT_EQ(w.animal->gait(), eng::AnimalController::Gait::Walk);
    EXPECT_EQ(w.ui->runbutton->sprite(), "walk");
    HoldStick(0);
    float tired = w.input->staminaAmount;
    w.RunFor(2);
    // Two seconds of rest at 8 per second give back 16, counted from the value at which the stick
    // was let go.
    EXPECT_NEAR(w.input->staminaAmount, tired + 16, 0.2f) << "8 per second standing";
}

TEST(Predator, DeathFailsTheLevelWithItsReasonAfterItsDelay) {
    struct Case {
        const char* name;
        bool starve;
        const char* reason;
        double delay;
    } cases[] = {
        {"hunger", true, "Beware of health  you are out of food ", 2},
        {"other animals", false, "Beware Of Other Animals", 3},
    };
    for (const Case& c : cases) {
        CreatureWorld w(Mission(4));
        if (c.starve) {
            // At level 4's 0.5 per second this lasts about 0.4 s, well inside the 2 s limit. The
            // wait ends on the death itself, so the menu delay below is measured from there.
            w.animal->life = 0.2f;
            HoldStick(1);
            ASSERT_TRUE(w.RunUntil([&] { return w.input->Isdead; }, 2)) << c.name;
            HoldStick(0);
        } else {
            // More than the full life of 100, so a single hit kills.
            w.animal->Damage(150, {0, 0, 1});
        }
        EXPECT_TRUE(w.animal->death()) << c.name;
        // The reason is stored at the moment of death, but the menu shows it only after the delay.
        // Both are checked, because the text must survive the wait unchanged.
        EXPECT_EQ(w.ui->statment, c.reason) << c.name;
        w.RunFor(c.delay - 0.1);
        EXPECT_FALSE(Active(w.ui->levelFailMenu)) << c.name;
        w.RunFor(0.2);
        EXPECT_TRUE(Active(w.ui->levelFailMenu)) << c.name;
        EXPECT_EQ(w.failText->text(), c.reason);
    }
}

TEST(Predator, TouchingFoodBitesWithinAFifthOfASecond) {
    CreatureWorld w(Mission(2));
    // No attack is ordered here: the contact alone has to start the bite. The time runs from the
    // spawn, and the tiny margin absorbs floating-point error in the summed steps.
    w.Spawn("person", {0, 0, 2.2f});
    double start = w.app().time().time;
    ASSERT_TRUE(w.RunUntil([&] { return w.animal->attacking(); }, 0.5));
    EXPECT_LE(w.app().time().time - start, 0.2 + 1e-6);
}

TEST(Predator, CoinsAndLootBoxCoinsPayOnceThroughTheContactVolume) {
    CreatureWorld w(Mission(2));
    GameObject* coin = w.Spawn("coin", {0, 0, 1.0f});
    w.RunFor(0.1);
    // The crocodile's trigger object answers the coin too (10); each reaction pays once.
    const int coinPays = StartElesticAttack::kCoinValue + TriggerObject::kCoinValue;
    EXPECT_EQ(w.level->coinsCounter, coinPays) << "body and contact volume both touch it";
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_TRUE(Active(w.predator->coinEffect));
    // Placed behind the crocodile. It adds exactly 100, so the trigger object's extra payment for
    // the plain coin does not apply to it.
    w.Spawn("lootbox_coin", {0, 0, -1.0f});
    w.RunFor(0.1);
    EXPECT_EQ(w.level->coinsCounter, coinPays + 100);
}

TEST(Predator, AnEatenVictimGoesAfter2_3SecondsOr2_5WhenItCompletesTheObjective) {
    // With three enemies the bite leaves two and play goes on. With one it finishes the objective,
    // which keeps the victim 0.2 s longer and also starts the camera's rotation and the
    // celebration.
    struct Case {
        int enemies;
        double removal;
        bool victory;
    } cases[] = {{3, 2.3, false}, {1, 2.5, true}};
    for (const Case& c : cases) {
        CreatureWorld w(Mission(3, LevelType::Human, c.enemies));
        // Held as a Ref, because the object is destroyed during the test and the reference then
        // tests false. A raw pointer would dangle.
        eng::Ref<GameObject> victim = w.Spawn("person", {0, 0, 2.2f});
        auto* ai = victim->GetComponent<eng::AIAgent>();
        ASSERT_TRUE(w.RunUntil([&] { return ai->dead(); }, 1));
        // The removal is measured on the real-time clock, so the expected delays hold whatever the
        // time scale does meanwhile.
        double bitten = w.app().time().realtimeSinceStartup;
        EXPECT_EQ(w.tracker->Enemies, c.enemies - 1) << "counted once, by the AI's death";
        // The victim hangs beside the bite point, under the same parent, so it moves with the jaw
        // until it is removed.
        EXPECT_EQ(victim->transform().parent(), w.predator->humanPosition->parent());
        ASSERT_TRUE(w.RunUntil([&] { return !victim; }, 4));
        EXPECT_NEAR(w.app().time().realtimeSinceStartup - bitten, c.removal, 0.04);
        auto* orbit = w.camera->GetComponent<OrbitFreeLookCamera>();
        EXPECT_EQ(orbit->isAutoRotate, c.victory);
        EXPECT_EQ(Active(w.predator->CompleteEffect), c.victory);
    }
}

TEST(Predator, PetsAreNeverKilledByTheBiteButStillTakeTheStandardHit) {
    struct Case {
        const char* name;
        bool underPetRoot;  // a person walking under an object tagged "Pet"
    } cases[] = {{"pet", false}, {"person under a pet root", true}};
    for (const Case& c : cases) {
        CreatureWorld w(Mission(2));
        GameObject* victim = nullptr;
        if (c.underPetRoot) {
            GameObject* owner = w.scene().CreateObject("PetRoot");
            // Only the parent carries the tag. The person keeps its own, so the bite has to look
            // further up than the object it touched.
            owner->SetTag("Pet");
            victim = eng::Instantiate(*FindPreyTemplate("person"), {0, 0, 2.2f}, {},
                                      &owner->transform());  // touching it bites by itself
        } else {
            victim = w.Spawn("pet_dog", {0, 0, 2.0f});
            // Contact with the pet does not serve as the trigger in this case, so the attack is
            // started by hand.
            w.animal->SetAttack(1);
        }
        w.RunFor(0.6);
        auto* ai = victim->GetComponent<eng::AIAgent>();
        EXPECT_FALSE(ai->dead()) << c.name;
        // The health lost equals one attackStrength exactly: a missed hit or a second one within
        // the 0.6 s would both fail here.
        EXPECT_FLOAT_EQ(ai->health, 100 - w.animal->attackStrength) << c.name;
    }
}

TEST(Predator, BiteFailuresAreReportedAndTheBiteGoesOn) {
    // Each case breaks one thing the bite relies on and names the full error text expected. The
    // victim must still die and vanish, so a failure in one stage may not stop the stages after
    // it.
    struct Case {
        const char* name;
        LevelSetup setup;
        void (*spoil)(CreatureWorld&);
        const char* expected;
    } cases[] = {
        {"no bite point", Mission(2), [](CreatureWorld& w) { w.predator->humanPosition.Reset(); },
         "1st Try Catch= bite point humanPosition is not set"},
        {"no tracker", Mission(2), [](CreatureWorld& w) { eng::Destroy(w.tracker); },
         "2nd Try Catch -- PrefsManager.GetGameMode = challange--currentPlayer = 0----currentLevel "
         "= 2--ObjectiveHandler.instance.Enemies = null--Instance = null--ObjectiveHandler."
         "instance.CurrentLevelIntro.LevelProperties.levelType = nullObjectiveHandler.instance is "
         "missing"},
        {"during the intro",
         [] {
             LevelSetup s = Mission(2);
             // The tracker exists but never receives the level record, unlike the case above where
             // the tracker itself is destroyed.
             s.handOver = false;
             return s;
         }(),
         [](CreatureWorld&) {},
         "4th Try Catch= EatAblenullthe level record has not been handed to the tracker yet"},
    };
    for (const Case& c : cases) {
        CreatureWorld w(c.setup);
        // Spoiled after the world is built and before the victim appears. The short run then lets
        // the destruction take effect ahead of the bite.
        c.spoil(w);
        w.RunFor(0.05);
        eng::Ref<GameObject> victim = w.Spawn("person", {0, 0, 2.2f});
        ASSERT_TRUE(w.RunUntil([&] { return victim->GetComponent<eng::AIAgent>()->dead(); }, 1))
            << c.name;
        // The first 14 characters, such as "1st Try Catch=", pick out the stage that reported. The
        // whole message is then compared, so a change in its wording fails the test.
        EXPECT_EQ(w.FirstErrorStartingWith(std::string(c.expected).substr(0, 14)), c.expected)
            << c.name;
        EXPECT_TRUE(w.RunUntil([&] { return !victim; }, 3)) << c.name << ": eaten all the same";
    }
}

TEST(Predator, AScriptedVictimThatCannotDieIsTakenOutOfPlay) {
    CreatureWorld w(Mission(3));
    GameObject* fisherman = w.Spawn("fisherman", {0, 0, 2.2f});
    // Without its Animator the fisherman cannot go through his death. He is hidden instead, and
    // the count stays at 3 because being taken out of play is not a kill.
    eng::Destroy(fisherman->GetComponent<eng::Animator>());
    w.RunFor(0.5);
    EXPECT_FALSE(fisherman->activeSelf());
    EXPECT_EQ(w.tracker->Enemies, 3);
}
