#pragma once
// The star rating of the menu: the player taps one of five stars. Four or five open the review
// panel (whose ReviewManger asks the platform for its in-app review); fewer close the rating.
// Either answer stores "RateUs" = 1, and the rating is not offered again.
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

    /// A star button: 0.2 per star.
    void FillImage(float fillAmount);
    /// A button of the rating screens: the answer is remembered.
    void RateUs();
    void LetterClick();
};
