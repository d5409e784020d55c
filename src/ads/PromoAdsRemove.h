#pragma once
// The rating prompt's placement. Each time its object becomes active (with isRateUs set) it
// looks at the stored current level: after the first level of a track it opens the star
// rating while the player has not answered it, after the second it shows the rate button
// (which opens the rating while it is unanswered, else the game's store page).
#include <array>

#include "platform/core/Component.h"

class PromoAdsRemove : public eng::Component {
  public:
    /// Current levels that open the star rating (while "RateUs" is 0), and those that show
    /// the rate button.
    static constexpr std::array<int, 2> kRatingLevels{1, 26};
    static constexpr std::array<int, 2> kRateButtonLevels{2, 27};

    bool isRateUs = false;
    eng::Ref<eng::GameObject> RateUsPanel;  ///< the star rating (RateUsHandler's panel)
    eng::Ref<eng::GameObject> RateUs;       ///< the rate button

    void OnEnable() override;
};
