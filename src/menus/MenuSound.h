#pragma once
// The click every menu button plays (through the sound service, when there is one).
#include "profile/SoundManager.h"

namespace menu {

inline void Click() {
    if (SoundManager* sm = SoundManager::Instance()) sm->PlayOneShotSounds(sm->click);
}

}  // namespace menu
