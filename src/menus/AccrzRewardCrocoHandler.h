#pragma once
// On a crocodile model of the level-complete panel: dresses it in a newly won accessory, in
// the skin of the selected crocodile. The panel's reward-crocodile model carries one too, for
// its skin only.
#include <vector>

#include "platform/core/Component.h"
#include "platform/time/Routine.h"

class AccrzRewardCrocoHandler : public eng::Component {
  public:
    /// The model's accessories: element k - 1 is accessory k.
    std::vector<eng::Ref<eng::GameObject>> glasses, neckbands;
    /// Skin number of each crocodile number.
    std::vector<int> mats;

    /// Gives the model the selected crocodile's skin, then after 0.5 s of real time shows
    /// glasses number `glassesNo` and neckband `neckbandNo` (0: none). Hides nothing.
    void ActivateCurrentAccessories(int glassesNo, int neckbandNo);
    /// Gives the model skin `skin`.
    void SetSkin(int skin);

  private:
    eng::Routine Dress(int glassesNo, int neckbandNo);
};
