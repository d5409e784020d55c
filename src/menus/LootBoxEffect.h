#pragma once
// The opening of a loot-box picture: its animation's bool "Open" is set (the box swells and
// fades), its first child (the burst behind it) shows, and the box is gone 2.5 seconds later,
// leaving what was under it in view.
#include "platform/core/Component.h"

class LootBoxEffect : public eng::Component {
  public:
    static constexpr float kSecondsToGo = 2.5f;

    void StratLootBoxEffect();
};
