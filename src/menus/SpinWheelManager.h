#pragma once
// The prize wheel of the menu. One free spin on a fresh profile, then a rewarded video per
// spin (code 12). A spin draws the prize first, by the table below, then turns the wheel
// through five full turns plus the prize's offset, eased so that it starts slowly, is fastest
// half way and stops softly exactly on the prize's sector; a second later the prize is paid
// and shown. The wheel's angle is its `Circle`'s rotation about z (degrees, counter-clockwise).
#include <array>
#include <vector>

#include "ads/RewardCodes.h"
#include "menus/PrizeDraw.h"
#include "platform/core/Component.h"

namespace eng {
class Animation;
class Button;
}  // namespace eng

class SpinWheelManager : public eng::Component {
  public:
    static constexpr int kVideoCode = reward::SpinWheel;
    static constexpr float kSpinSeconds = 4;
    static constexpr float kFullTurns = 1800;  ///< five turns, degrees

    /// The sectors in the order of `rewardImages`; the key is the stop offset x, added to the
    /// five turns: the wheel stops at -(1800 + x), on the sector at angle -(x mod 360).
    static constexpr std::array<prizes::Row, 6> kPrizes{{
        {360, {prizes::Kind::Coins, 10}},
        {300, {prizes::Kind::Crocodile, 2}, 1, 1},
        {240, {prizes::Kind::Neckband, 6}, 11, 20},
        {180, {prizes::Kind::Coins, 500}},
        {120, {prizes::Kind::Glasses, 7}, 21, 30},
        {60, {prizes::Kind::Coins, 1000}},
    }};

    /// The wheel of the current scene, or null (the reward dispatch tests for it).
    static SpinWheelManager* instance();

    eng::Ref<eng::GameObject> Circle;
    eng::Ref<eng::Button> videoButton;
    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::GameObject> freeSpinBtn;
    prizes::PrizePanel prizePanel;  ///< congratsPanel, rewardText, player, glasses, neckBand
    std::vector<eng::Ref<eng::Animation>> rewardImages;  ///< one highlight per sector

    bool _isStarted = false;
    float _startAngle = 0;
    float _finalAngle = 0;
    float _currentLerpRotationTime = 0;
    bool isPlayer = false, isGlasses = false, isNeckband = false;

    /// "FirstTimeSpin": 0 while the free spin is still there; writing it flushes the store.
    static int FirstTimeSpin();
    static void FirstTimeSpin(int value);

    /// The free-spin button: used once per profile.
    void FreeSpinFn();
    /// The video button: asks for a rewarded video of code 12.
    void WatchVideo();
    /// Reward of code 12: the video was watched, the wheel turns.
    void GiveReward();
    void TurnWheel();
    /// The stop offset x of a fresh draw.
    int Probability();
    void GiveAwardByAngle();

    /// The angle the wheel shows now, degrees.
    float angle() const { return angle_; }
    /// The sector (index in kPrizes) at angle `degrees` cut to a whole number, or -1.
    static int SectorAt(float degrees);

    void Awake() override;
    void Update() override;

  private:
    eng::Routine RewardCoins(int awardCoins);
    void SetButtons(bool on);
    void SetAngle(float degrees);
    float angle_ = 0;
};
