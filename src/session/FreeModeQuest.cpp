/*
 * Keeps no progress in the quest record itself: the claimed flag and the claim count are read from
 * and written to the profile under the quest's number. The start, complete and claim events share
 * one name builder, which puts the current count at the end.
 */
#include "session/FreeModeQuest.h"

#include <string>

#include "ads/firebasecall.h"
#include "profile/PrefsManager.h"

namespace {

std::string Event(const FreeModeQuest& q, const char* what) {
    return "Quest_" + std::to_string(q.questNo) + "_" + what + "_" +
           std::to_string(q.QuestCountPref());
}

}  // namespace

// The profile takes the quest number and stores its flag under "QuestCompleted" + (number - 1).
bool FreeModeQuest::isQuestCompleted() const {
    return PrefsManager::GetQuestCompleted(questNo) != 0;
}

void FreeModeQuest::ResetQuest() const {
    PrefsManager::SetQuestCompleted(questNo, 0);
}

// The event is sent before the count rises, so it carries the number of this claim: quest 3 at
// count 1 sends "Quest_3_Claimed_1" and leaves the count at 2.
void FreeModeQuest::OnQuestClaimed() const {
    PrefsManager::SetQuestCompleted(questNo, 1);
    PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() + rewardAmount);
    firebasecall::Event(Event(*this, "Claimed"));
    QuestCountPref(QuestCountPref() + 1);
}

void FreeModeQuest::SendQuestStartEvent() const {
    firebasecall::Event(Event(*this, "Started"));
}

void FreeModeQuest::SendQuestCompleteEvent() const {
    firebasecall::Event(Event(*this, "Completed"));
}

int FreeModeQuest::QuestCountPref() const {
    return PrefsManager::Get(PrefsManager::QuestCountPref, questNo);
}

void FreeModeQuest::QuestCountPref(int value) const {
    PrefsManager::Set(PrefsManager::QuestCountPref, questNo, value);
}
