#pragma once
// The rewarded-video dispatcher: the pending request (type code and argument, process-wide:
// one copy per application), RewardedAdWatched which pays it, and the level-end reports.
//
// Which feature a code pays is one table, installed at start by the layer that knows the
// features (scenes/RewardHandlers): this folder sits below gameplay, session and menus and
// names none of them. Codes 2 to 4 pay coins here.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

class Data_Vesk : public eng::Component {
  public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    /// One row of the dispatch table: the handler of a code (absent receivers are its own
    /// business: it pays nothing then) and the one-part event sent after it, if any.
    struct RewardHandler {
        int code = 0;
        std::function<void()> pay;
        const char* doneEvent = nullptr;
    };

    /// Rewarded-ad type code of the most recent request (0 until one is made).
    static int& AdType();
    /// Argument of the request where the code needs one.
    static int& ID();

    /// Pays the pending request's reward (the code is kept: a second report pays again).
    static void RewardedAdWatched();
    /// Replaces the dispatch table (codes 5 and up).
    static void SetRewardHandlers(std::vector<RewardHandler> table);
    /// Raised after the reward of code 4 was paid.
    static std::vector<std::function<void()>>& OnRewardedUser();

    /// Level-complete report: "LevelNo" = "Level N", "Score", "Crocodile Index". Returns the
    /// parameter set, also recorded as the analytics event "SendCompleteEvent".
    static Params SendCompleteEvent(int currentLevel, int currentCoin, int currentPlayer);
    /// Level-fail report: "LevelNo" = "Level N", "Score", "Reason"; recorded as
    /// "SendFailEvent".
    static Params SendFailEvent(int currentLevel, int currentCoin,
                                const std::string& levelFailReason);
    /// Sends the event "Excaption" with one parameter PlaceName = Name (no initialised check).
    static void SendExcaptionName(const std::string& PlaceName, const std::string& Name);
    /// Writes the debug line "AdType Status"; sends nothing.
    static void SendImpressionName(const std::string& AdType, const std::string& Status);

    /// Marks its object to survive scene loads.
    void Start() override;
};
