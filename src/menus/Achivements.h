#pragma once
// The achievement panel of the menu: seven fixed achievements for level progress and
// crocodile unlocks. When one's condition holds its claim button shows; a claim pays its
// coins once per profile (stored under "claim1" .. "claim7") and puts a tick in the button's
// place.
#include <array>
#include <vector>

#include "platform/core/Component.h"

namespace eng {
class Text;
}

class Achivements : public eng::Component {
  public:
    struct Achievement {
        enum class Needs { UnlockedLevel, Crocodile } needs;
        int value;  ///< the "UNLOCKLEVEL" reached, or the crocodile unlocked
        int coins;
    };
    /// Achievement 1 .. 7; the claimed flag of achievement n is "claim" + n.
    static constexpr std::array<Achievement, 7> kAchievements{{
        {Achievement::Needs::UnlockedLevel, 5, 200},
        {Achievement::Needs::UnlockedLevel, 7, 300},
        {Achievement::Needs::Crocodile, 2, 500},
        {Achievement::Needs::UnlockedLevel, 10, 1000},
        {Achievement::Needs::Crocodile, 3, 500},
        {Achievement::Needs::UnlockedLevel, 15, 2000},
        {Achievement::Needs::UnlockedLevel, 20, 2000},
    }};
    static constexpr int kCount = static_cast<int>(kAchievements.size());

    int Amounts = 0;
    eng::Ref<eng::Text> TotalAmounts;
    std::vector<eng::Ref<eng::GameObject>> Claim;  ///< claim button of achievement 1 .. 7
    std::vector<eng::Ref<eng::GameObject>> Tick;   ///< tick of achievement 1 .. 7
    /// claim1 .. claim7: the claim button was shown by this panel (lasts while it exists).
    std::array<bool, 7> claimShown{};
    eng::Ref<eng::GameObject> congurlationpanel;  ///< carries a MoneyCounterAuto

    /// Whether achievement `n` (1 .. 7) is reached on the profile.
    static bool Reached(int n);
    /// Whether achievement `n` (1 .. 7) was claimed on the profile.
    static bool Claimed(int n);

    void L1_Claim() { ClaimAchievement(1); }
    void L2_Claim() { ClaimAchievement(2); }
    void L3_Claim() { ClaimAchievement(3); }
    void L4_Claim() { ClaimAchievement(4); }
    void L5_Claim() { ClaimAchievement(5); }
    void L6_Claim() { ClaimAchievement(6); }
    void L7_Claim() { ClaimAchievement(7); }
    /// Pays `score` coins and counts them up on the congratulation panel.
    void CongratulationClaim(int score);

    void OnEnable() override;

  private:
    void ClaimAchievement(int n);
    void ShowBalance();
};
