#pragma once
// An object a level switches off when its part is done (UpdateOff, called by a binding).
#include "platform/core/Component.h"

class OffAfterComplete : public eng::Component {
  public:
    void UpdateOff();
};
