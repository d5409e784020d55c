#pragma once
// A free-mode quest: eat `enemyCount` creatures of one kind for `rewardAmount` coins. The
// records come from the quest content (QuestContent); their claimed flags and claim counts
// live in the profile.
#include <array>
#include <optional>
#include <string>
#include <string_view>

class AIShowForAttack;

/// The kind of creature a quest counts.
enum class QuestAnimal : int {
    Human = 0,
    Chicken = 1,
    Rabbit = 2,
    Dog = 3,
    SwimmingMan = 4,
    GoatBite = 5,
    Fish = 6,
    Wolf = 7,
    Gorilla = 8,
    Hyena = 9,
    Duck = 10,
    Crocodile = 11,
    Deer = 12,
    Sheep = 13,
    Zebra = 14,
};

/// What a quest kind is called in content, the creature flag it matches and the creature
/// kind placed for it when a quest spawns its targets ("" places nothing). One row per kind.
struct QuestAnimalInfo {
    QuestAnimal kind;
    const char* name;
    bool AIShowForAttack::*flag;
    const char* placedKind;
    bool placedAtEveryPoint;  ///< sheep and zebras: one at each point; others: one point
};
/// The row of `kind`.
const QuestAnimalInfo& InfoOf(QuestAnimal kind);
/// The kind named `name` in content, or none.
std::optional<QuestAnimal> QuestAnimalNamed(std::string_view name);
/// True when `creature` carries the flag of `kind`.
bool Matches(QuestAnimal kind, const AIShowForAttack& creature);

/// The quest kinds a creature is, kept after its body is gone.
struct CreatureKinds {
    std::array<bool, 15> is{};
    static CreatureKinds Of(const AIShowForAttack& creature);
    bool operator[](QuestAnimal k) const { return is[static_cast<size_t>(k)]; }
};

struct FreeModeQuest {
    int questNo = 1;  ///< from 1; questNo - 1 indexes the profile's claimed flags
    int rewardAmount = 0;
    int enemyCount = 1;
    std::string image;  ///< sprite of the target creature
    std::string questInfo;
    QuestAnimal questAnimal = QuestAnimal::Human;
    bool spawnAnimal = false;

    bool isQuestCompleted() const;
    void ResetQuest() const;
    /// Marks it claimed, pays its reward, sends "Quest_N_Claimed_K" and counts the claim.
    void OnQuestClaimed() const;
    void SendQuestStartEvent() const;
    void SendQuestCompleteEvent() const;
    /// 1 + the times this quest was claimed ("QuestCountPref" + questNo).
    int QuestCountPref() const;
    void QuestCountPref(int value) const;
};
