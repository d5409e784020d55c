/*
 * Sets a creature's experience from its kind flags in free mode, and handles its marker and its
 * delayed removal.
 */
#include "gameplay/AIShowForAttack.h"

#include <utility>

#include "gameplay/GameModes.h"
#include "platform/core/Template.h"
#include "platform/render/Renderer.h"

// A creature with both isGrollia and isZebra set gets 150, not 200, so reordering the rows can
// change its worth.
int AIShowForAttack::ExperienceOfKind() const {
    // In table order; a later match overwrites an earlier one.
    const std::pair<bool, int> table[] = {
        {isHuman, 150},  {isChicken, 50},    {isRabbit, 50}, {isDog, 100},     {isSwimingMan, 200},
        {GoatBite, 100}, {isFish, 50},       {isWolf, 100},  {isGrollia, 200}, {isHyena, 100},
        {isDuck, 50},    {isCrocodile, 250}, {isDeer, 150},  {isSheep, 100},   {isZebra, 150},
    };
    int amount = 0;
    for (const auto& [flag, value] : table)
        if (flag) amount = value;
    return amount;
}

void AIShowForAttack::Start() {
    if (!gamemode::IsFree()) return;  // missions keep the scene value
    // With no kind flag set the amount is 0, and the scene value stays in free mode too.
    if (int amount = ExperienceOfKind(); amount > 0) experienceAmount = amount;
}

void AIShowForAttack::ShowHudIfVisible() {
    eng::Renderer* r = renderer.Get();
    // Without a renderer, or while it is not visible, the marker is left untouched.
    if (!r || !r->isVisible()) return;
    if (eng::GameObject* hud = hudShow.Get()) hud->SetActive(true);
    Invoke(&AIShowForAttack::OffIt, 20.0f);
}

void AIShowForAttack::OffIt() {
    if (eng::GameObject* hud = hudShow.Get()) hud->SetActive(false);
}

void AIShowForAttack::DisaperAfterDead(int time) {
    eng::Destroy(&gameObject(), static_cast<float>(time));
}
