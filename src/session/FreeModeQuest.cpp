#include "session/FreeModeQuest.h"

#include <array>
#include <string>

#include "ads/firebasecall.h"
#include "gameplay/AIShowForAttack.h"
#include "platform/store/PlayerPrefs.h"
#include "profile/PrefsManager.h"

namespace {

using A = AIShowForAttack;
constexpr std::array<QuestAnimalInfo, 15> kKinds = {{
    {QuestAnimal::Human, "Human", &A::isHuman, "", false},
    {QuestAnimal::Chicken, "Chicken", &A::isChicken, "", false},
    {QuestAnimal::Rabbit, "Rabbit", &A::isRabbit, "", false},
    {QuestAnimal::Dog, "Dog", &A::isDog, "dog", false},
    {QuestAnimal::SwimmingMan, "SwimmingMan", &A::isSwimingMan, "", false},
    {QuestAnimal::GoatBite, "GoatBite", &A::GoatBite, "", false},
    {QuestAnimal::Fish, "Fish", &A::isFish, "", false},
    {QuestAnimal::Wolf, "Wolf", &A::isWolf, "wolf", false},
    {QuestAnimal::Gorilla, "Gorilla", &A::isGrollia, "gorilla", false},
    {QuestAnimal::Hyena, "Hyena", &A::isHyena, "hyena", false},
    {QuestAnimal::Duck, "Duck", &A::isDuck, "", false},
    {QuestAnimal::Crocodile, "Crocodile", &A::isCrocodile, "crocodile", false},
    {QuestAnimal::Deer, "Deer", &A::isDeer, "deer", false},
    {QuestAnimal::Sheep, "Sheep", &A::isSheep, "sheep", true},
    {QuestAnimal::Zebra, "Zebra", &A::isZebra, "zebra", true},
}};

constexpr const char* kCountKey = "QuestCountPref";

std::string Event(const FreeModeQuest& q, const char* what) {
    return "Quest_" + std::to_string(q.questNo) + "_" + what + "_" +
           std::to_string(q.QuestCountPref());
}

}  // namespace

const QuestAnimalInfo& InfoOf(QuestAnimal kind) {
    return kKinds[static_cast<size_t>(kind)];
}

std::optional<QuestAnimal> QuestAnimalNamed(std::string_view name) {
    for (const QuestAnimalInfo& k : kKinds)
        if (name == k.name) return k.kind;
    return std::nullopt;
}

bool Matches(QuestAnimal kind, const AIShowForAttack& creature) {
    return creature.*InfoOf(kind).flag;
}

// The profile takes the quest number and stores its flag under "QuestCompleted" + (number - 1).
CreatureKinds CreatureKinds::Of(const AIShowForAttack& creature) {
    CreatureKinds k;
    for (const QuestAnimalInfo& info : kKinds)
        k.is[static_cast<size_t>(info.kind)] = creature.*info.flag;
    return k;
}

bool FreeModeQuest::isQuestCompleted() const {
    return PrefsManager::GetQuestCompleted(questNo) != 0;
}

void FreeModeQuest::ResetQuest() const {
    PrefsManager::SetQuestCompleted(questNo, 0);
}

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
    return eng::PlayerPrefs::GetInt(kCountKey + std::to_string(questNo), 1);
}

void FreeModeQuest::QuestCountPref(int value) const {
    eng::PlayerPrefs::SetInt(kCountKey + std::to_string(questNo), value);
}
