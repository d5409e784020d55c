#pragma once
// The star rating of the menu: the player taps one of five stars. Four or five open the review
// panel (whose ReviewManger asks the platform for its in-app review); fewer close the rating.
// Either answer stores "RateUs" = 1, and the rating is not offered again.
#include <string>
#include <vector>

#include "platform/core/Component.h"

class RateUsHandler : public eng::Component {
  public:
    std::vector<eng::Ref<eng::GameObject>> AllStars;  ///< the five star images, in order
    eng::Ref<eng::GameObject> RatePannel;
    eng::Ref<eng::GameObject> Hand;
    eng::Ref<eng::GameObject> ReviewObject;  ///< carries a ReviewManger

    /// Whether the rating is still to be offered ("RateUs" is 0).
    static bool Offered();
    /// A rate button (the menu's, the level-complete panel's): opens `panel`, the star rating,
    /// while it is still to be offered and set, else the game's store page at `storeUrl`.
    static void RateButton(const eng::Ref<eng::GameObject>& panel, const std::string& storeUrl);

    /// A star button: 0.2 per star.
    void FillImage(float fillAmount);
    /// A button of the rating screens: the answer is remembered.
    void RateUs();
    void LetterClick();
};
