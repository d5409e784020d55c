#pragma once
// On each crocodile model of the menu that can wear accessories: shows the worn glasses and
// neckband of the selected crocodile when the model is shown, and follows the customisation
// screen's tiles while it is shown (previews included). Listens to the two change events of
// CharacterSelectionManager while active.
#include <vector>

#include "platform/core/Component.h"

class AccessoriesController : public eng::Component {
  public:
    std::vector<eng::Ref<eng::GameObject>> glasses;    ///< entry k - 1 is glasses number k
    std::vector<eng::Ref<eng::GameObject>> neckBands;  ///< likewise

    void OnGlassesChange(int index);
    void OnNeckBandChange(int index);

    void OnEnable() override;
    void OnDisable() override;

  private:
    enum class Side { Glasses, NeckBand };
    /// Item `index` alone (0: none) and the tile marker on its tile; a number past the list
    /// changes nothing.
    void ShowItem(Side side, int index);
};
