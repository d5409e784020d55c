// Free-mode quests: slots that each count one kind of creature in the profile, completion
// pop-ups and the badge, claims that pay and hand the slot the next quest in list order, the
// whole-list reset, and the target creatures some quests place in the world.
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <string>

#include "ads/GameAnalytics.h"
#include "gameplay/AIShowForAttack.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"
#include "session/FreeModeTutorial.h"
#include "session/UIManagerObject.h"

namespace {

// Keeps quest progress in the profile and draws it from there. A slot stores an index into
// allQuests and a creature count, and QuestOfSlot turns the index into a quest or null.
// CheckCurrentQuests raises the count, SetQuestUi redraws the slots from the saved values, and
// ClaimQuest pays, clears the count and has AssignFirstOpen refill the slot. Until the tutorial is
// done, slot 0 shows the tutorial quest and creatures are only noted in tutorialAi. Since the
// profile holds the state, it must be written before the display is refreshed.
constexpr int kPopUpMilliseconds = 2000;
constexpr float kClaimEffectSeconds = 2;
constexpr const char* kTutorialReward = "200";

void SetActive(const eng::Ref<eng::GameObject>& ref, bool on) {
    if (eng::GameObject* go = ref.Get()) go->SetActive(on);
}

void SetText(const eng::Ref<eng::Text>& ref, const std::string& text) {
    if (eng::Text* t = ref.Get()) t->SetText(text);
}

void FillTo(const eng::Ref<eng::Image>& ref, float fill) {
    if (eng::Image* i = ref.Get()) i->SetFillAmount(fill);
}

void SetSprite(const eng::Ref<eng::Image>& ref, const std::string& sprite) {
    if (eng::Image* i = ref.Get()) i->SetSprite(sprite);
}

bool TutorialDone() {
    return PrefsManager::FreeModeTutorialDone() != 0;
}

// A target of zero or less gives an empty bar instead of a division by zero; 3 of 5 gives 0.6.
float Progress(int count, int target) {
    return target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 0.0f;
}

// The first pop-up to finish hides it, even when a later one drew over it.
eng::Routine HidePopUpAfter(eng::Ref<eng::GameObject> popUp) {
    co_await eng::Delay{kPopUpMilliseconds};
    if (eng::GameObject* go = popUp.Get()) go->SetActive(false);
}

// Waits in real time because ShowHideQuestPanel sets the time scale to 0 while the panel is open.
// The object is looked up again afterwards, as it may be gone by then.
eng::Routine ClaimEffect(eng::Ref<eng::GameObject> effect) {
    if (eng::GameObject* go = effect.Get()) go->SetActive(true);
    co_await UIManagerObject::WaitForRealSeconds(kClaimEffectSeconds);
    if (eng::GameObject* go = effect.Get()) go->SetActive(false);
}

}  // namespace

// Returns null for a negative index, which stands for an empty slot, and for one past the end of
// the list. The pointer refers into allQuests, so it must not be kept across a change to that
// list.
const FreeModeQuest* UIManagerObject::QuestOfSlot(int slot) const {
    int index = PrefsManager::GetCurrentQuest(slot);
    if (index < 0 || static_cast<size_t>(index) >= allQuests.size()) return nullptr;
    return &allQuests[static_cast<size_t>(index)];
}

// Step 7 of the session's first frame. A slot that holds a quest the list no longer has (the
// list got shorter) is filled again rather than read past the list's end.
void UIManagerObject::SetUpQuests() {
    if (PrefsManager::SetQuestFirstTime() == 0) {
        // The first-time flag is saved so that later sessions keep the quests already in the
        // slots. Slot 0 is not filled here; it shows the tutorial quest until that is done, and a
        // claim on it then hands out a list quest.
        PrefsManager::SetQuestFirstTime(1);
        UpdateQuestUi(1);
        UpdateQuestUi(2);
    }
    // Only a slot with a stored index and no matching quest is refilled; a negative index is left
    // empty.
    for (int s = 0; s < static_cast<int>(currentQuestsUi.size()); ++s)
        if (PrefsManager::GetCurrentQuest(s) >= 0 && !QuestOfSlot(s)) UpdateQuestUi(s);
    SetActive(questBtn, true);
    SetQuestUi();
    for (int s = 0; s < static_cast<int>(currentQuestsUi.size()); ++s) {
        const FreeModeQuest* q = QuestOfSlot(s);
        if (!q || !q->spawnAnimal) continue;
        // A failure is reported for its own slot and the loop goes on, so one bad placement does
        // not keep the other quests from getting their creatures.
        std::string failure = SpawnRequiredAnimal(s);
        if (!failure.empty())
            GameAnalytics::NewErrorEvent(
                GAErrorSeverity::Error,
                fmt::format("UI manager Start 2nd Try Catch--- array i = {}----PrefsManager."
                            "GetCurrentQuest = {}{}",
                            s, PrefsManager::GetCurrentQuest(s), failure));
    }
}

// The first quest that is open and that no slot holds (the slot being filled included, so a
// quest just claimed is not handed straight back).
bool UIManagerObject::AssignFirstOpen(int questNum) {
    // If slots 0 to 2 hold quests 0 to 2 and slot 0 has just been claimed, the search passes over
    // those three as held and gives quest 3 to slot 0, provided it is open.
    for (size_t i = 0; i < allQuests.size(); ++i) {
        bool held = false;
        for (int s = 0; s < static_cast<int>(currentQuestsUi.size()); ++s)
            held = held || PrefsManager::GetCurrentQuest(s) == static_cast<int>(i);
        if (allQuests[i].isQuestCompleted() || held) continue;
        // Must be saved before SpawnRequiredAnimal, which finds the quest by reading the slot.
        PrefsManager::SetCurrentQuest(questNum, static_cast<int>(i));
        // A failed placement is only logged; the quest keeps its slot and its start event is still
        // sent.
        if (allQuests[i].spawnAnimal)
            if (std::string failure = SpawnRequiredAnimal(questNum); !failure.empty())
                spdlog::warn("quest {}: its creatures were not placed: {}", allQuests[i].questNo,
                             failure);
        allQuests[i].SendQuestStartEvent();
        return true;
    }
    return false;
}

// When none is left the whole list opens again. Content holds more quests than slots, so the
// second try finds one; a list that does not is refused when it is loaded.
void UIManagerObject::UpdateQuestUi(int questNum) {
    // On this path nothing is redrawn, so callers follow up with SetQuestUi. Only the path through
    // the reset redraws by itself.
    if (AssignFirstOpen(questNum)) return;
    for (const FreeModeQuest& q : allQuests) q.ResetQuest();
    AssignFirstOpen(questNum);
    SetQuestUi();
}

void UIManagerObject::SetQuestUi() {
    for (int s = 0; s < static_cast<int>(currentQuestsUi.size()); ++s) {
        QuestDetails& ui = currentQuestsUi[static_cast<size_t>(s)];
        eng::Button* claim = ui.claimbtn.Get();
        // Slot 0 is taken over by the tutorial quest with a fixed count and a disabled claim
        // button, whatever quest the profile holds for it.
        if (s == 0 && !TutorialDone()) {
            SetSprite(ui.enemyImage, tutorialQuest.image);
            SetText(ui.enemyCount, "0 / 1");
            FillTo(ui.fillImage, 0);
            SetText(ui.infoText, tutorialQuest.questInfo);
            if (claim) claim->SetInteractable(false);
            SetText(ui.rewardText, kTutorialReward);
            continue;
        }
        const FreeModeQuest* q = QuestOfSlot(s);
        // An empty slot keeps whatever its widgets showed before.
        if (!q) continue;
        int c = PrefsManager::GetCurrentQuestEnemyCount(s);
        SetSprite(ui.enemyImage, q->image);
        SetText(ui.enemyCount, fmt::format("{} / {}", c, q->enemyCount));
        FillTo(ui.fillImage, Progress(c, q->enemyCount));
        SetText(ui.infoText, q->questInfo);
        // Equality is enough because CheckCurrentQuests stops counting once the target is reached.
        if (claim) claim->SetInteractable(c == q->enemyCount);
        SetText(ui.rewardText, std::to_string(q->rewardAmount));
    }
}

// An empty result means success, which includes a kind that needs no placing; otherwise the text
// says what was missing. When a point is gone it stops there, and copies made at earlier points
// remain.
std::string UIManagerObject::SpawnRequiredAnimal(int index) {
    const FreeModeQuest* q = QuestOfSlot(index);
    if (!q) return "no quest in the slot";
    const QuestAnimalInfo& info = InfoOf(q->questAnimal);
    if (!*info.placedKind) return {};
    const FreeModeQuestAnimals::Placement& p =
        freeModeQuestAnimals.byKind[static_cast<size_t>(q->questAnimal)];
    if (!p.creature) return std::string("no template for ") + info.placedKind;
    for (size_t i = 0; i < p.at.size(); ++i) {
        eng::Transform* at = p.at[i].Get();
        if (!at) return std::string("a placement point of ") + info.placedKind + " is gone";
        eng::GameObject* copy = eng::Instantiate(p.creature, at->position(), at->rotation());
        // The markers are enabled on the copy, so the template itself is not changed.
        for (eng::MinimapMarker* m : copy->GetComponentsInChildren<eng::MinimapMarker>(true))
            m->SetEnabled(true);
        // Unless the kind asks for a creature at every point, only the first point is used.
        if (!info.placedAtEveryPoint) break;
    }
    return {};
}

void UIManagerObject::CheckCurrentQuests(const AIShowForAttack& enemy) {
    if (!TutorialDone()) {
        tutorialAi = CreatureKinds::Of(enemy);
        return;
    }
    for (int s = 0; s < static_cast<int>(currentQuestsUi.size()); ++s) {
        const FreeModeQuest* q = QuestOfSlot(s);
        int count = PrefsManager::GetCurrentQuestEnemyCount(s);
        // A full slot is passed over, so the creature can still count elsewhere: with slot 0 at 5
        // / 5 and slot 1 at 2 / 5 for the same kind, slot 1 goes to 3.
        if (!q || !Matches(q->questAnimal, enemy) || count == q->enemyCount) continue;
        PrefsManager::SetCurrentQuestEnemyCount(s, count + 1);
        spdlog::info("quest {} (slot {}): {} / {}", q->questNo, s, count + 1, q->enemyCount);
        SetQuestUi();
        ShowPopUpAlert(s);
        // Reached once per quest, because a full slot is skipped above until a claim clears its
        // count.
        if (count + 1 == q->enemyCount) {
            SetActive(questAlert, true);
            q->SendQuestCompleteEvent();
        }
        // One creature counts for one slot only, the first that matches and still has room.
        return;
    }
}

// The argument is a slot number, not the quest's own questNo. The count is read from the profile,
// so the caller has to save the new value first.
void UIManagerObject::ShowPopUpAlert(int questNo) {
    const FreeModeQuest* q = QuestOfSlot(questNo);
    if (!q) return;
    int count = PrefsManager::GetCurrentQuestEnemyCount(questNo);
    SetSprite(popUpAlertImg, q->image);
    FillTo(popUpFillBar, Progress(count, q->enemyCount));
    SetText(popUpTitle, q->questInfo);
    SetText(popUpCount, fmt::format("{} / {}", count, q->enemyCount));
    SetActive(popUpAlertBg, true);
    bool complete = count == q->enemyCount;
    // Set in both directions, so a progress pop-up that follows a completed one gets its count and
    // bar back.
    if (eng::Text* t = popUpCount.Get()) t->gameObject().SetActive(!complete);
    if (eng::Image* fill = popUpFillBar.Get())
        if (eng::Transform* parent = fill->transform().parent())
            parent->gameObject().SetActive(!complete);
    SetActive(questCompleted, complete);
    gameObject().scene().RunTask(HidePopUpAfter(popUpAlertBg));
}

void UIManagerObject::ClaimQuest(int index) {
    if (TutorialDone()) {
        // The reward has to come before UpdateQuestUi, which puts another quest in the slot that
        // QuestOfSlot reads.
        if (const FreeModeQuest* q = QuestOfSlot(index)) q->OnQuestClaimed();
        StartCoroutine(InterstitialDelay());
    } else {
        if (FreeModeTutorial* tutorial = FreeModeTutorial::instance()) tutorial->CompleteTutorial();
        tutorialQuest.OnQuestClaimed();
    }
    // Cleared before the redraw, so the new quest starts at zero and does not inherit a full count
    // with its claim button enabled.
    PrefsManager::SetCurrentQuestEnemyCount(index, 0);
    UpdateQuestUi(index);
    SetQuestUi();
    if (index >= 0 && static_cast<size_t>(index) < currentQuestsUi.size())
        StartCoroutine(ClaimEffect(currentQuestsUi[static_cast<size_t>(index)].claimAnim));
}

void UIManagerObject::ShowHideQuestPanel() {
    eng::GameObject* panel = questPanel.Get();
    if (!panel) return;
    panel->SetActive(!panel->activeSelf());
    // The alert is cleared whether the panel opens or closes.
    SetActive(questAlert, false);
    bool open = panel->activeSelf();
    SetActive(touchpad, !open);
    SetActive(rcc_canvas, !open);
    // Closing sets the scale to 1, not to the value it had before the panel opened.
    eng::Application::Current().time().timeScale = open ? 0.0f : 1.0f;
    // Until the tutorial is done it is told about each toggle, after the panel and the time scale
    // have changed.
    if (!TutorialDone())
        if (FreeModeTutorial* tutorial = FreeModeTutorial::instance()) tutorial->QuestPanelShown();
}
