#pragma once
// The coin store of the menu: rows of coin offers, each filled by rewarded videos (code 6).
// A row counts the videos watched for it (stored under "GetWatchVideo" + its offer number)
// and pays its coins when it is full, then starts again from 0. Offer numbers run from 1:
// row i is offer i + 1, at start-up and when a video pays.
#include <string>
#include <vector>

#include "ads/RewardCodes.h"
#include "platform/core/Component.h"

namespace eng {
class Text;
}

class StoreScript : public eng::Component {
  public:
    static constexpr int kVideoCode = reward::StoreSlot;

    /// The store of the current scene, or null (the reward dispatch tests for it).
    static StoreScript* instance();

    std::vector<int> numberOfvideo;  ///< videos that fill each row
    std::vector<int> reward;         ///< coins each row pays
    std::vector<eng::Ref<eng::Text>> watchvideoCount;
    std::vector<eng::Ref<eng::Text>> rewardText;
    eng::Ref<eng::Text> money, cashtext;
    int CurrentVideoNo = 0;  ///< offer number of the last offer button
    int nextvideoNo = 0;

    /// Offer button `no` (1 .. rows): asks for a rewarded video of code 6 for that row.
    void ShowRewardedAd(int no);
    /// Reward of code 6: one more video for the row of CurrentVideoNo.
    void WatchStatus();

    /// "count / needed" of offer `no`.
    std::string Progress(int no) const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    bool IsOffer(int no) const { return no >= 1 && no <= static_cast<int>(numberOfvideo.size()); }
    void ShowBalance();
};
