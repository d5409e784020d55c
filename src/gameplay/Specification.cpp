#include "gameplay/Specification.h"

#include <algorithm>

#include "gameplay/PredatorAnimal.h"

namespace {

// 0 % plays at 80 % of the plain crocodile, 100 % at 120 %.
float Factor(int percent) {
    return 0.8f + 0.4f * static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
}

}  // namespace

int Specification::Value(CrocodileStat stat) const {
    auto i = static_cast<size_t>(stat);
    return i < Values.size() ? Values[i] : 50;
}

void Specification::ApplyTo(PredatorAnimal& animal) const {
    float speed = Factor(Value(CrocodileStat::Speed));
    animal.walkSpeed *= speed;
    animal.runSpeed *= speed;
    animal.swimSpeed *= Factor(Value(CrocodileStat::Swim));
    animal.attackStrength *= Factor(Value(CrocodileStat::Bite));
    // Armour above the plain crocodile's takes up to 5 points off every hit.
    animal.defense += std::max(0, Value(CrocodileStat::Armour) - 50) * 0.1f;
}
