#pragma once
// A prop that blows itself up as soon as it appears (placed by templates and cut scenes).
#include "platform/core/Component.h"

class ExplodeObject : public eng::Component {
  public:
    void Start() override;
};
