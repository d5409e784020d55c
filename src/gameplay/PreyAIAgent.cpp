/*
 * Carries a creature from death to removal. DeathRoutine first sorts it by tag into animal, human
 * or neither, and the credit step relies on those flags: missions count the kill only if the level
 * type matches, other modes give points. The body then becomes an action zone, and timed steps
 * untag, silence and destroy it.
 */
#include "gameplay/PreyAIAgent.h"

#include <optional>
#include <string>

#include "ads/GameAnalytics.h"
#include "gameplay/AIShowForAttack.h"
#include "gameplay/GameModes.h"
#include "gameplay/LevelIntro.h"
#include "gameplay/LevelManger.h"
#include "gameplay/ObjectiveHandler.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/packages/AIHealthBar.h"
#include "platform/packages/ActionZone.h"
#include "platform/packages/CombatText.h"
#include "platform/physics/BoxCollider.h"
#include "session/UIManagerObject.h"

namespace {
// The level type of the running mission, or the reason it cannot be read.
std::optional<LevelType> CurrentLevelType(std::string* failure) {
    ObjectiveHandler* tracker = ObjectiveHandler::instance();
    if (!tracker) {
        *failure = "ObjectiveHandler.instance is missing";
        return std::nullopt;
    }
    LevelIntro* intro = tracker->CurrentLevelIntro.Get();
    if (!intro) {
        *failure = "the level record has not been handed to the tracker yet";
        return std::nullopt;
    }
    return intro->LevelProperties.levelType;
}
}  // namespace

// Classifying must come before crediting, which reads its flags, and before the tag is replaced at
// 0.5 s. The waits add up to 5 s and the delayed destroy adds 1 s, about 6 s in all.
eng::Routine PreyAIAgent::DeathRoutine() {
    HideHealthBar();
    ClassifyByTag();
    CreditDeath();
    BecomeActionZone();
    co_await eng::WaitForSeconds{0.5f};
    gameObject().SetTag("Untagged");  // no longer food or an enemy for tag checks
    co_await eng::WaitForSeconds{2};
    if (eng::CombatText* text = combatText.Get(); text && showCombatText)
        text->gameObject().SetActive(false);
    co_await eng::WaitForSeconds{2};
    Silence();
    co_await eng::WaitForSeconds{0.5f};
    eng::Destroy(&gameObject(), 1);
}

void PreyAIAgent::HideHealthBar() {
    eng::AIHealthBar* bar = healthBar.Get();
    if (!bar) return;
    if (bar->shown())
        bar->FadeOut();
    else
        bar->Hide();
}

void PreyAIAgent::ClassifyByTag() {
    notEnemy = false;
    const std::string& tag = gameObject().tag();
    if (tag == "HealthIncrease") {
        notEnemy = true;
        isAnimal = isHuman = false;
    } else if (tag == "EatAbleAnimal" || tag == "NotEatAble" || tag == "FightingEatAble") {
        isAnimal = true;
        isHuman = false;
        // This removal at 4 s comes before the routine's Silence step at 4.5 s.
        if (tag == "NotEatAble") eng::Destroy(&gameObject(), kNotEatableRemoval);
    } else if (tag == "EatAble") {
        isHuman = true;
        isAnimal = false;
    }
}

// Points go to any kill outside missions; quests and experience also need an AIShowForAttack
// component.
void PreyAIAgent::CreditDeath() {
    if (gamemode::IsMission()) return CreditMissionKill();
    if (UIManagerObject* ui = UIManagerObject::instance()) ui->PointsCounter(kKillPoints);
    if (auto* prey = GetComponent<AIShowForAttack>()) CheckQuestAndExp(*prey);
}

void PreyAIAgent::CreditMissionKill() {
    // Each read of the level type is guarded on its own: a kill during the intro, before the
    // tracker has the level record, is reported and otherwise ignored.
    std::string failure;
    std::optional<LevelType> type = CurrentLevelType(&failure);
    if (!type)
        GameAnalytics::NewErrorEvent(GAErrorSeverity::Error,
                                     "PreyAIAgent death routine, animal check: " + failure);
    else if (isAnimal && *type == LevelType::Animal)
        ObjectiveHandler::instance()->EnemyKilled();
    // ClassifyByTag never sets both flags, so at most one check credits the kill. An "EatAble"
    // victim counts on a Human level and not on an Animal one.
    type = CurrentLevelType(&failure);
    if (!type)
        GameAnalytics::NewErrorEvent(GAErrorSeverity::Error,
                                     "PreyAIAgent death routine, person check: " + failure);
    else if (isHuman && *type == LevelType::Human)
        ObjectiveHandler::instance()->EnemyKilled();
}

// The agent disables itself here while DeathRoutine still has its waits ahead, so the routine must
// keep running on a disabled component. The box collider is switched off only if there is a zone
// to take over.
void PreyAIAgent::BecomeActionZone() {
    SetEnabled(false);
    auto* zone = GetComponent<eng::ActionZone>();
    if (!zone) return;
    zone->SetEnabled(true);
    if (auto* box = GetComponent<eng::BoxCollider>()) box->SetEnabled(false);
}

void PreyAIAgent::Silence() {
    if (auto* audio = GetComponent<eng::AudioSource>()) audio->SetEnabled(false);
    if (eng::Animator* an = animator()) an->SetEnabled(false);
}

// Checks the mode itself, so a call outside free mode does nothing.
void PreyAIAgent::CheckQuestAndExp(AIShowForAttack& enemy) {
    if (!gamemode::IsFree()) return;
    if (UIManagerObject* ui = UIManagerObject::instance()) {
        ui->CheckCurrentQuests(enemy);
        ui->AddExperience(enemy.experienceAmount);
    }
}
