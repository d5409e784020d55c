/*
 * Tracks progress through a mission's list of objectives. InitObjeiveMech takes the level record
 * and must follow Start, which clears the Started flag that Update needs for the flash. Progressed
 * and EnemyKilled then report events; both advance through NextObjective, which moves the index,
 * loads the next enemy count and starts the flash, and both ask the UI for the level-complete
 * sequence when no objective is left. Update only animates that flash and plays no part in the
 * counting.
 */
#include "gameplay/ObjectiveHandler.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "ads/GameAnalytics.h"
#include "gameplay/AIShowForAttack.h"
#include "gameplay/GameLevels.h"
#include "gameplay/GameModes.h"
#include "gameplay/LevelIntro.h"
#include "gameplay/LevelManger.h"
#include "platform/core/Application.h"
#include "platform/core/InstanceSlot.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "session/UIManagerObject.h"

namespace {

// Highest alpha the flash aims for. Alpha changes by one unit per second, so from 0 it rises for
// about 0.4 s and falls for about as long.
constexpr float kFlashPeak = 0.4f;

// Switches the label's parent object, so the surrounding panel appears and disappears together
// with the number.
void ShowParent(eng::Text* text, bool on) {
    if (!text) return;
    if (eng::GameObject* parent = text->gameObject().parentObject()) parent->SetActive(on);
}

}  // namespace

ObjectiveHandler* ObjectiveHandler::instance() {
    return eng::InstanceSlot<ObjectiveHandler>::Get();
}

void ObjectiveHandler::Awake() {
    eng::InstanceSlot<ObjectiveHandler>::Set(this);
}

void ObjectiveHandler::Start() {
    Started = false;
    int stored = PrefsManager::GetCurrentLevel() - 1;
    currentLevel = stored >= gamelevels::kMissionLevels ? 0 : stored;
    if (gamemode::IsFree()) ShowEnemyPanel(false);
    if (gamemode::IsDestruction()) {
        ShowEnemyPanel(false);
        ShowParent(destructionPointText.Get(), true);
        LevelManger* lm = LevelManger::instance();
        // Relies on LevelManger having stored its level record already; without the manager or the
        // record the target is shown as 0.
        LevelIntro* intro = lm ? lm->CurrentLevelIntro.Get() : nullptr;
        if (eng::Text* t = destructionPointText.Get())
            t->SetText("0 / " + std::to_string(intro ? intro->destructionLevelPoints : 0));
    }
}

void ObjectiveHandler::InitObjeiveMech(LevelIntro& intro) {
    CurrentLevelIntro = intro;
    // Opens the gate in Update and tells ObjectiveStage that Progress is meaningful.
    Started = true;
    Progress = 0;
    if (intro.LevelProperties.All.empty()) {
        // The content loader refuses such levels; a hand-built one only loses its counter.
        spdlog::error("ObjectiveHandler: level '{}' has no objectives", intro.gameObject().name());
        ShowEnemyPanel(false);
        return;
    }
    const Objective& first = intro.LevelProperties.All.front();
    if (first.type == ObjectiveTypes::Kill) {
        // The number of associated objects is the number of kills needed. A kill objective without
        // any has nothing to count, so its panel is hidden.
        Enemies = static_cast<int>(first.AsociatedObjects.size());
        if (Enemies >= 1)
            ShowEnemies();
        else
            ShowEnemyPanel(false);
    } else {
        ShowEnemyPanel(false);
    }
    Invoke(&ObjectiveHandler::level_caseScenerio, 0.05f);
}

int ObjectiveHandler::ObjectiveCount() const {
    LevelIntro* intro = CurrentLevelIntro.Get();
    return intro ? static_cast<int>(intro->LevelProperties.All.size()) : 0;
}

// Null without a level record or with Progress outside the list, which includes the state after
// the last objective. The pointer refers into the record's own list, so it must not be kept beyond
// the life of that record.
const Objective* ObjectiveHandler::CurrentObjective() const {
    LevelIntro* intro = CurrentLevelIntro.Get();
    if (!intro || Progress < 0 || Progress >= ObjectiveCount()) return nullptr;
    return &intro->LevelProperties.All[static_cast<size_t>(Progress)];
}

void ObjectiveHandler::Progressed() {
    // Kill and reach objectives share one index, and this method advances it without looking at
    // the objective's type; callers must report only when the current objective has really been
    // reached.
    if (!gamemode::IsMission() || !CurrentLevelIntro) return;
    if (NextObjective()) return;
    if (UIManagerObject* ui = UIManagerObject::instance()) ui->ShowLevelCompleteAfter(7);
}

// The next objective takes its enemy count the moment it becomes current, so that a kill
// during the flash counts against it (taken at the flash's peak, such a kill was counted
// against the finished objective's zero). False when no objective is left.
bool ObjectiveHandler::NextObjective() {
    // With two objectives the first call moves Progress from 0 to 1 and returns true; the second
    // moves it to 2 and returns false. Progress then stays at the list size, which KillIgnored
    // reads as everything being done.
    Progress += 1;
    if (Progress >= ObjectiveCount()) return false;
    SetupObjective();
    StartFlash();
    return true;
}

// A missing record fills failure and returns false, so the caller goes on to report it. A finished
// list or a current objective of another type returns true, and the kill changes nothing.
bool ObjectiveHandler::KillIgnored(std::optional<std::string>* failure) const {
    if (!CurrentLevelIntro) {
        *failure = "Level record is missing.";
        return false;
    }
    if (Progress >= ObjectiveCount()) return true;
    const Objective* o = CurrentObjective();
    return !o || o->type != ObjectiveTypes::Kill;
}

void ObjectiveHandler::EnemyKilled() {
    std::optional<std::string> failure;
    if (KillIgnored(&failure)) return;
    if (failure)
        GameAnalytics::NewErrorEvent(GAErrorSeverity::Error,
                                     *failure + " Progress is " + std::to_string(Progress) +
                                         " CurrentLevel " + std::to_string(currentLevel));
    // Clamped so that extra kills, or a kill arriving with a missing record, cannot show a
    // negative count.
    Enemies = std::max(0, Enemies - 1);
    ShowEnemies();
    // With three enemies the first two kills stop here at 2 and 1, and the third goes on to the
    // next objective. A missing record also stops here, after the error was sent and the counter
    // updated.
    if (Enemies > 0 || SingleCall || !CurrentLevelIntro) return;
    if (NextObjective()) return;
    // Set only once the list is exhausted, so this path asks for level completion a single time.
    SingleCall = true;
    if (UIManagerObject* ui = UIManagerObject::instance()) ui->ShowLevelCompleteAfter(5);
}

bool ObjectiveHandler::ScriptedVictimKilled(AIShowForAttack& victim) {
    if (!gamemode::IsMission()) return true;
    LevelIntro* intro = CurrentLevelIntro.Get();
    if (!intro) return false;
    // The level type is tested first, so TakeKillCredit is called only on Human levels. Its result
    // is what keeps several blows on one victim from counting as several kills.
    if (intro->LevelProperties.levelType == LevelType::Human && victim.TakeKillCredit())
        EnemyKilled();
    return true;
}

// Calling this during a running flash sends it back to the rising phase from its present alpha;
// fadeOut must be cleared so that the two phases do not overlap.
void ObjectiveHandler::StartFlash() {
    if (eng::Image* img = toFade.Get()) img->gameObject().SetActive(true);
    fading = true;
    fadeIn = true;
    fadeOut = false;
}

void ObjectiveHandler::Update() {
    if (!Started || !fading) return;
    float dt = eng::Application::Current().time().deltaTime();
    if (fadeIn)
        FadeInStep(dt);
    else if (fadeOut)
        FadeOutStep(dt);
}

void ObjectiveHandler::FadeInStep(float dt) {
    eng::Image* img = toFade.Get();
    if (!img) return;
    eng::Color c = img->color();
    // The peak is tested before adding, so alpha may overshoot by one frame: with steps of 0.25 it
    // goes 0, 0.25, 0.5, and the following frame switches to fading out.
    if (c.a < kFlashPeak) {
        c.a += dt;
        img->SetColor(c);
        return;
    }
    fadeIn = false;
    fadeOut = true;
}

void ObjectiveHandler::FadeOutStep(float dt) {
    eng::Image* img = toFade.Get();
    if (!img) return;
    eng::Color c = img->color();
    if (c.a > 0) {
        c.a -= dt;
        img->SetColor(c);
        return;
    }
    fadeOut = false;
    fading = false;
    fadeIn = false;
    // The image object is switched off once alpha has reached zero or just below, so no invisible
    // full-screen image stays active between flashes.
    img->gameObject().SetActive(false);
}

void ObjectiveHandler::SetupObjective() {
    const Objective* o = CurrentObjective();
    // Objectives of other types leave Enemies as it is; after a finished kill objective that value
    // is 0.
    if (!o || o->type != ObjectiveTypes::Kill) return;
    Enemies = static_cast<int>(o->AsociatedObjects.size());
    ShowEnemies();
}

void ObjectiveHandler::ShowEnemyPanel(bool on) {
    ShowParent(enemytext.Get(), on);
}

void ObjectiveHandler::ShowEnemies() {
    if (eng::Text* t = enemytext.Get()) t->SetText(std::to_string(Enemies));
}
