// The quest kinds' table and its lookups, apart from the quest's profile and analytics
// calls, so that the quest content reader links without the rest of the game.
#include <array>

#include "gameplay/AIShowForAttack.h"
#include "session/FreeModeQuest.h"

namespace {

using A = AIShowForAttack;
// Rows must stand in the order of the enum, because InfoOf uses the enum value as the index: Wolf
// is 7 and so must be row 7, counted from 0. A new kind needs an enum value, a row here, and a
// larger size both here and in CreatureKinds::is.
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

}  // namespace

// The index is not range-checked, so kind must be one of the named enumerators.
const QuestAnimalInfo& InfoOf(QuestAnimal kind) {
    return kKinds[static_cast<size_t>(kind)];
}

// The comparison is exact, including case: "Dog" is found, "dog" gives none.
std::optional<QuestAnimal> QuestAnimalNamed(std::string_view name) {
    for (const QuestAnimalInfo& k : kKinds)
        if (name == k.name) return k.kind;
    return std::nullopt;
}

bool Matches(QuestAnimal kind, const AIShowForAttack& creature) {
    return creature.*InfoOf(kind).flag;
}

// Copies each flag by value, so the result does not refer to the creature afterwards. Several
// entries can be true at once.
CreatureKinds CreatureKinds::Of(const AIShowForAttack& creature) {
    CreatureKinds k;
    for (const QuestAnimalInfo& info : kKinds)
        k.is[static_cast<size_t>(info.kind)] = creature.*info.flag;
    return k;
}
