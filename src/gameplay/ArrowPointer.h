#pragma once
// An arrow that points the way: 2 s after it appears it picks the object tagged "Proof" on an
// investigation level, else the one tagged "Enemy", and turns to look at it every physics
// step while it exists. ShowPointer switches it to the "Proof" object.
#include "platform/core/Component.h"

class ArrowPointer : public eng::Component {
  public:
    eng::Ref<eng::GameObject> enemy;
    bool isInvestigatedLevel = false;

    static constexpr float kFirstLookDelay = 2;

    void Start() override;
    void FixedUpdate() override;
    /// Points at the object tagged "Proof" (none: the arrow holds still).
    void ShowPointer();

  private:
    eng::Routine PickTarget();
};
