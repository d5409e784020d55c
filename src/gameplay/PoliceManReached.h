#pragma once
// Where chasing police stop: an entering object tagged "Police" loses its navigation agent
// and switches its animation to the arrived state ("val" = 1).
#include "platform/core/Component.h"

class PoliceManReached : public eng::Component {
  public:
    void OnTriggerEnter(eng::Collider& other) override;
};
