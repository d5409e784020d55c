/*
 * Keeps a list of floating texts in world space: Spawn adds one at the object's current position,
 * and Update ages, lifts and finally drops them.
 */
#include "platform/packages/CombatText.h"

#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Transform.h"

namespace eng {

void CombatText::Spawn(float amount) {
    Spawn(std::to_string(static_cast<long>(std::lround(amount))), color);
}

void CombatText::Spawn(std::string text, Color c) {
    entries_.push_back({std::move(text), transform().position(), c, 0});
}

// With a lifetime of 2, an age of 0.5 gives 0.75. The guard avoids dividing by zero.
float CombatText::Opacity(const Entry& e) const {
    return lifetime > 0 ? Mathf::Clamp01(1.0f - e.age / lifetime) : 0.0f;
}

void CombatText::Update() {
    float dt = App().time().deltaTime();
    for (Entry& e : entries_) {
        e.age += dt;
        e.position.y += riseSpeed * dt;
    }
    std::erase_if(entries_, [&](const Entry& e) { return e.age >= lifetime; });
}

}  // namespace eng
