#pragma once
// A newcomer's sign: it stays only while 2 or 3 missions are unlocked, and hides itself when
// it is switched on with fewer or more.
#include "platform/core/Component.h"

class OffAfterLevel : public eng::Component {
  public:
    void OnEnable() override;
};
