#pragma once
// Puts a fresh loot box (a template) in its object each time the object is shown, unless the
// last one is still there: a box destroys itself when opened, and the next prize comes in a
// new one.
#include "platform/core/Component.h"
#include "platform/core/Template.h"

class LootBoxSlot : public eng::Component {
  public:
    eng::Template box;
    eng::Ref<eng::GameObject> current;

    void OnEnable() override;
};
