// The bite on a creature: AI-driven victims are killed through their AI (their death handling
// credits the kill), scripted ones die and are credited here. Each check that can fail reports
// what it could read, as the analytics error events the game's dashboards expect.
#include <string>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "ads/GameAnalytics.h"
#include "gameplay/AIShowForAttack.h"
#include "gameplay/GameModes.h"
#include "gameplay/LevelIntro.h"
#include "gameplay/LevelManger.h"
#include "gameplay/ObjectiveHandler.h"
#include "gameplay/OrbitFreeLookCamera.h"
#include "gameplay/PredatorBiteTrigger.h"
#include "gameplay/StartElesticAttack.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/packages/AIAgent.h"
#include "profile/PrefsManager.h"

namespace {
constexpr float kBiteDamage = 100;

// Logs the message and sends the same text to analytics; callers then carry on, since nothing here
// throws or returns a status.
void SendError(const std::string& message) {
    spdlog::warn("Bite: {}", message);
    GameAnalytics::NewErrorEvent(GAErrorSeverity::Error, message);
}

const char* LevelTypeName(LevelType t) {
    switch (t) {
        case LevelType::Human:
            return "Human";
        case LevelType::Animal:
            return "Animal";
        case LevelType::Progress:
            return "Progress";
    }
    return "?";
}

// The state the mission check reads, with "null" for what is not there.
std::string SecondReport(const ObjectiveHandler* tracker, const std::string& failure) {
    // A missing tracker leaves intro null as well, so the fields taken from either print "null"
    // while the PrefsManager values are still reported.
    const LevelIntro* intro = tracker ? tracker->CurrentLevelIntro.Get() : nullptr;
    return fmt::format(
        "2nd Try Catch -- PrefsManager.GetGameMode = {}--currentPlayer = {}----currentLevel = "
        "{}--ObjectiveHandler.instance.Enemies = {}--Instance = {}--ObjectiveHandler.instance."
        "CurrentLevelIntro.LevelProperties.levelType = {}{}",
        PrefsManager::GetGameMode(), PrefsManager::GetSelectedPlayerValue(),
        PrefsManager::GetCurrentLevel(), tracker ? std::to_string(tracker->Enemies) : "null",
        tracker ? tracker->gameObject().name() + " (ObjectiveHandler)" : "null",
        intro ? LevelTypeName(intro->LevelProperties.levelType) : "null", failure);
}

// Tests the tag of the topmost parent, so a pet counts as one whichever object of its hierarchy
// was bitten.
bool RootIsPet(eng::GameObject& go) {
    eng::Transform* root = go.transform().root();
    return root && root->gameObject().CompareTag("Pet");
}
}  // namespace

// The AI check comes first and always returns: a victim with both components takes only the AI
// path, so it is not also credited as a scripted kill. A pet's AI is left unharmed and does not
// fall through to the scripted path either.
void PredatorBiteTrigger::BiteVictim(eng::GameObject& victim) {
    if (auto* ai = victim.GetComponent<eng::AIAgent>()) {
        if (!RootIsPet(victim)) BiteAiVictim(victim, *ai);
        return;
    }
    if (victim.GetComponent<AIShowForAttack>()) BiteScriptedVictim(victim);
}

// The damage comes first because CheckAnimalVictory reads the enemy count that the death's credit
// is meant to change. A failure of EatAbleObjects is reported but does not hold back the victory
// check.
void PredatorBiteTrigger::BiteAiVictim(eng::GameObject& victim, eng::AIAgent& ai) {
    ai.Damage(kBiteDamage);  // the AI's death handling credits the kill
    StartElesticAttack* p = predator();
    std::string failure =
        p ? p->EatAbleObjects(&victim.transform()) : "the biting animal has no StartElesticAttack";
    if (!failure.empty()) SendError("1st Try Catch= " + failure);
    CheckAnimalVictory(victim);
}

// Starts the victory only in a mission with no enemies left, on an Animal level, and for a victim
// tagged NotEatAbleAnimal. With Enemies at 1 it returns silently; a missing tracker or level
// record is reported instead.
void PredatorBiteTrigger::CheckAnimalVictory(eng::GameObject& victim) {
    if (!gamemode::IsMission()) return;
    ObjectiveHandler* tracker = ObjectiveHandler::instance();
    if (!tracker) return SendError(SecondReport(nullptr, "ObjectiveHandler.instance is missing"));
    if (tracker->Enemies > 0) return;
    LevelIntro* intro = tracker->CurrentLevelIntro.Get();
    if (!intro)
        return SendError("4th Try Catch= " + victim.tag() + "null" +
                         "the level record has not been handed to the tracker yet");
    LevelType type = intro->LevelProperties.levelType;
    // The tag has to be read close to the bite: PreyAIAgent's death routine changes it to
    // "Untagged" after 0.5 s.
    if (type == LevelType::Progress || victim.tag() != NotEatAbleAnimal ||
        type != LevelType::Animal)
        return;
    if (std::string failure = StartVictory(); !failure.empty())
        SendError("4th Try Catch= " + victim.tag() + LevelTypeName(type) + failure);
}

// A failed step switches the whole victim off, so it cannot stay in the scene half killed. Unlike
// the AI path, this one writes the failure to the log only.
void PredatorBiteTrigger::BiteScriptedVictim(eng::GameObject& victim) {
    std::string failure = ScriptedVictimFailure(victim);
    if (failure.empty()) return;
    spdlog::warn("Bite: {} taken out of play: {}", victim.name(), failure);
    victim.SetActive(false);
}

// Runs the death as a chain and returns the reason of the first step that fails, or an empty
// string on success. Steps already done are not undone: a victim without an audio source has had
// its "Death" trigger set and been passed to EatAbleObjects, but never reaches the mission credit.
std::string PredatorBiteTrigger::ScriptedVictimFailure(eng::GameObject& victim) {
    auto* an = victim.GetComponentInChildren<eng::Animator>(true);
    if (!an) return "the victim has no animator";
    an->SetTrigger("Death");
    StartElesticAttack* p = predator();
    if (!p) return "the biting animal has no StartElesticAttack";
    if (std::string failure = p->EatAbleObjects(&victim.transform()); !failure.empty())
        return failure;
    auto* scream = victim.GetComponent<eng::AudioSource>();
    if (!scream) return "the victim has no audio source";
    scream->SetEnabled(true);
    scream->Play();
    // Outside missions the bite ends here as a success, with no kill credited.
    if (!gamemode::IsMission()) return {};
    ObjectiveHandler* tracker = ObjectiveHandler::instance();
    auto* kind = victim.GetComponent<AIShowForAttack>();
    if (!tracker || !kind || !tracker->ScriptedVictimKilled(*kind))
        return "no level record to credit the kill to";
    return {};
}

// The camera is looked up before anything starts, so a failure leaves the crocodile's effects off
// too. A missing StartElesticAttack is no failure: the orbit still runs, without the celebration.
std::string PredatorBiteTrigger::StartVictory() {
    OrbitFreeLookCamera* cam = nullptr;
    if (LevelManger* lm = LevelManger::instance(); lm && lm->freeLookCamera)
        cam = lm->freeLookCamera->GetComponentInChildren<OrbitFreeLookCamera>(true);
    if (!cam) return "the follow camera has no victory orbit";
    cam->isAutoRotate = true;
    if (StartElesticAttack* p = predator()) {
        p->EnableEffect();
        p->EnableXray();  // the won hunt is seen through the crocodile
    }
    return {};
}
