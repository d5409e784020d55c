#pragma once
// Marks a crocodile's button: that crocodile is unlocked by watching `countToUnlock`
// rewarded videos.
#include "platform/core/Component.h"

class WatchVideosToUnlockCharacter : public eng::Component {
  public:
    int countToUnlock = 0;
};
