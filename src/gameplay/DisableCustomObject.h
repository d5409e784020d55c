#pragma once
// Switches a list of objects off when its own object is switched on.
#include <vector>

#include "platform/core/Component.h"

class DisableCustomObject : public eng::Component {
  public:
    std::vector<eng::Ref<eng::GameObject>> Allonjects;

    void OnEnable() override;
};
