#pragma once
// Keeps another object's activity in step with its own: on with it, off with it.
#include "platform/core/Component.h"

class ObjHandler : public eng::Component {
  public:
    eng::Ref<eng::GameObject> objToHandle;

    void OnEnable() override;
    void OnDisable() override;
};
