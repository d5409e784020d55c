/*
 * Turns profile progress into claim buttons, and claims into coins. Enabling the panel shows the
 * buttons of reached achievements, then puts ticks in place of those already claimed. A claim pays
 * through CongratulationClaim and stores its flag, which blocks a second payment.
 */
#include "menus/Achivements.h"

#include <string>

#include "menus/MenuSound.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"
#include "session/MoneyCounterAuto.h"

namespace {

void Show(const std::vector<eng::Ref<eng::GameObject>>& list, int n, bool on) {
    // For n = 0 the cast wraps to a huge index, which the size test then rejects.
    size_t i = static_cast<size_t>(n - 1);
    if (i < list.size())
        if (eng::GameObject* go = list[i].Get()) go->SetActive(on);
}

}  // namespace

// Needs n within 1 to kCount. With an unlocked level of 7, achievements 1 and 2 are reached, but
// 4, which needs 10, is not.
bool Achivements::Reached(int n) {
    const Achievement& a = kAchievements[static_cast<size_t>(n - 1)];
    if (a.needs == Achievement::Needs::Crocodile) return PrefsManager::GetPlayerState(a.value) == 1;
    return PrefsManager::GetLevelLocking() >= a.value;
}

bool Achivements::Claimed(int n) {
    return PrefsManager::Get(PrefsManager::claim, n) == 1;
}

void Achivements::OnEnable() {
    ShowBalance();
    for (int n = 1; n <= kCount; ++n) {
        bool& shown = claimShown[static_cast<size_t>(n - 1)];
        if (Reached(n) && !shown) {
            Show(Claim, n, true);
            shown = true;
        }
    }
    // Must follow the loop above, which also shows the button of an achievement claimed in an
    // earlier session.
    for (int n = 1; n <= kCount; ++n) {
        if (!Claimed(n)) continue;
        Show(Claim, n, false);
        Show(Tick, n, true);
    }
}

void Achivements::ClaimAchievement(int n) {
    // A claim pays once per profile, however its button is reached.
    if (n < 1 || n > kCount || Claimed(n)) return;
    CongratulationClaim(kAchievements[static_cast<size_t>(n - 1)].coins);
    PrefsManager::Set(PrefsManager::claim, n, 1);
    Show(Claim, n, false);
    Show(Tick, n, true);
}

void Achivements::CongratulationClaim(int score) {
    if (eng::GameObject* panel = congurlationpanel.Get()) {
        panel->SetActive(true);
        if (auto* counter = panel->GetComponent<MoneyCounterAuto>()) counter->UpdateScore(score);
    }
    PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() + score);
    ShowBalance();
    menu::Click();
}

void Achivements::ShowBalance() {
    Amounts = PrefsManager::GetCoinsValue();
    if (eng::Text* t = TotalAmounts.Get()) t->SetText(std::to_string(Amounts));
}
