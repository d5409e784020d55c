#pragma once
// An arrow that follows the thief: it looks at the object tagged "Enemy" every physics step.
#include "platform/core/Component.h"

class ArrowThiefPointer : public eng::Component {
  public:
    eng::Ref<eng::GameObject> enemy;  ///< found by the tag "Enemy" at the first frame

    void Start() override;
    void FixedUpdate() override;
};
