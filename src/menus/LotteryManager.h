#pragma once
// The lottery of the menu: a strip of prize tiles slides sideways and stops on the drawn
// prize. One free draw on a fresh profile, then a rewarded video per draw (code 13). The
// prize is drawn first, by the table below; the strip then slides from its beginning until
// the prize's tile is under the marker, the coin effect plays for a second, and the prize is
// paid and shown.
#include <array>

#include "ads/RewardCodes.h"
#include "menus/PrizeDraw.h"
#include "platform/anim/Ease.h"
#include "platform/core/Component.h"

namespace eng {
class Button;
}

class LotteryManager : public eng::Component {
  public:
    static constexpr int kVideoCode = reward::Lottery;
    static constexpr float kTileWidth = 243;  ///< canvas units per tile of the strip

    /// The prizes by tile position on the strip (the key).
    static constexpr std::array<prizes::Row, 6> kPrizes{{
        {20, {prizes::Kind::Crocodile, 8}, 1, 1},
        {21, {prizes::Kind::Coins, 1000}},
        {22, {prizes::Kind::Glasses, 8}, 11, 20},
        {23, {prizes::Kind::Coins, 100}},
        {24, {prizes::Kind::Neckband, 5}, 21, 30},
        {25, {prizes::Kind::Coins, 1}},
    }};

    /// The lottery of the current scene, or null (the reward dispatch tests for it).
    static LotteryManager* instance();

    eng::Ref<eng::GameObject> spinParent;  ///< the strip
    prizes::PrizePanel prizePanel;         ///< congratsPanel, rewardText, player, glasses, neckBand
    eng::Ref<eng::Button> videoBtn;
    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::GameObject> freeLotteryBtn;
    eng::Ref<eng::GameObject> coinsAnim;
    int rewardIndex = 0;
    bool isPlayer = false, isGlasses = false, isNeckband = false;
    /// The strip's slide: game seconds and ease.
    float slideSeconds = 4;
    eng::Ease slideEase = eng::Ease::OutQuart;

    /// "FirstTimeLottery": 0 while the free draw is still there; writing it flushes the store.
    static int FirstTimeLottery();
    static void FirstTimeLottery(int value);

    /// The free-draw button: used once per profile.
    void FreeLotteryFn();
    /// The video button: asks for a rewarded video of code 13.
    void SpinLotteryByVideo();
    /// A draw: the free one, or the reward of code 13.
    void SpinLottery();
    /// Draws the tile position of the prize (also kept in rewardIndex).
    int Probability();
    /// The strip has stopped.
    void OnFinished();
    void GiveRewardByIndex();
    void RewardCoins(int awardCoins);

    /// The prize of tile position `tile` (index in kPrizes), or -1.
    static int PrizeAt(int tile);
    /// The prize a tile of the strip shows: positions 20..25 hold the table, the others
    /// repeat it every six tiles.
    static const prizes::Prize& TilePrize(int tile);

    void Awake() override;
    void OnEnable() override;

  private:
    void SetStrip(eng::Vec2 position);
    void SetButtons(bool on);
};
