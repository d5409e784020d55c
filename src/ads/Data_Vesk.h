#pragma once
// The rewarded-video dispatcher's state and its level-end reports. The pending request
// (type code and argument) is process-wide: one copy per application. The dispatch itself
// (RewardedAdWatched) comes with the advert layer.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

class Data_Vesk : public eng::Component {
  public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    /// Rewarded-ad type code of the most recent request (0 until one is made).
    static int& AdType();
    /// Argument of the request where the code needs one.
    static int& ID();

    /// Level-complete report: "LevelNo" = "Level N", "Score", "Crocodile Index". Returns the
    /// parameter set, also recorded as the analytics event "SendCompleteEvent".
    static Params SendCompleteEvent(int currentLevel, int currentCoin, int currentPlayer);
    /// Level-fail report: "LevelNo" = "Level N", "Score", "Reason"; recorded as
    /// "SendFailEvent".
    static Params SendFailEvent(int currentLevel, int currentCoin,
                                const std::string& levelFailReason);

    /// Marks its object to survive scene loads.
    void Start() override;
};
