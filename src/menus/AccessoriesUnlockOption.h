#pragma once
// On each lock image of the customisation screen: how its item is unlocked.
#include "platform/core/Component.h"

class AccessoriesUnlockOption : public eng::Component {
  public:
    bool byVideo = false;  ///< true: by a rewarded video; false: by coins
};
