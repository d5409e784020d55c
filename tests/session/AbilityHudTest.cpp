// The ability buttons as a player presses them in the play scene: a charge spent and the
// counter, the effect while the gauge drains, the button locked until the gauge has refilled,
// nothing moving while time stands, and with no charges the rewarded-video request.
#include <gtest/gtest.h>

#include <string>

#include "ads/Data_Vesk.h"
#include "gameplay/PlaySceneFixture.h"
#include "gameplay/StartElesticAttack.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonShortcut.h"
#include "platform/ui/WidgetQuery.h"
#include "scenes/PlayerFactory.h"

namespace {

struct Ability {
    const char* button;
    const char* effect;  ///< object shown while it runs ("" for a created effect)
    float drainSeconds;
    int adType;
    const char* requestEvent;
};

const Ability kAbilities[] = {
    {"FireEffectButton", "FireEffect", 1 / 0.15f, 24, "Rewarded_FireEffect_Requested"},
    {"SnowEffectButton", "", 1 / 0.5f, 25, "Rewarded_SnowEffect_Requested"},
    {"FireBallButton", "", 1 / 0.5f, 26, "Rewarded_Fireball_Requested"},
    {"VenomEffectButton", "VenomEffect", 1 / 0.3f, 27, "Rewarded_VenomEffect_Requested"},
    {"AirFireEffectButton", "AirFireEffect", 1 / 0.125f, 28, "Rewarded_TronadoEffect_Requested"},
};
constexpr float kRefillSeconds = (1 - 0.01f) / 0.25f;

struct Playing {
    PlayScene s{"challange", 4};
    Playing() { s.StartPlaying(); }
    bool Interactable(const char* name) {
        eng::GameObject* go = s.Find(name);
        return go && go->GetComponent<eng::Button>()->interactable();
    }
    bool GaugeShown(const char* name) { return s.Shown(std::string(name) + "Fill"); }
    bool Press(const char* name) { return eng::ClickWidget(s.app, name, nullptr); }
};

// All five at once, watched every tenth of a second: when each effect ends and when each
// button takes presses again.
TEST(AbilityButtons, RunWhileTheGaugeDrainsAndUnlockOnlyOnceItHasRefilled) {
    Playing p;
    for (const Ability& a : kAbilities) ASSERT_TRUE(p.Press(a.button)) << a.button;
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(PrefsManager::GetAbilityStatus(n), 0);
        EXPECT_EQ(p.s.Text(std::string(kAbilities[n].button) + "Count"), "AD");
    }
    EXPECT_TRUE(p.Interactable("FireBallButton")) << "the fireball is not out yet";
    EXPECT_FALSE(p.Interactable("FireEffectButton"));
    p.s.GameSeconds(0.06);
    double ended[5] = {}, unlocked[5] = {};
    for (double t = 0.06; t < 13; t += 0.05) {
        for (int n = 0; n < 5; ++n) {
            const Ability& a = kAbilities[n];
            if (!ended[n] && *a.effect && !p.s.Shown(a.effect)) ended[n] = t;
            if (!unlocked[n] && p.Interactable(a.button)) {
                unlocked[n] = t;
                EXPECT_FALSE(p.GaugeShown(a.button)) << a.button;
            } else if (!unlocked[n]) {
                EXPECT_TRUE(p.GaugeShown(a.button)) << a.button;
            }
        }
        p.s.GameSeconds(0.05);
    }
    for (int n = 0; n < 5; ++n) {
        const Ability& a = kAbilities[n];
        if (*a.effect) {
            EXPECT_NEAR(ended[n], a.drainSeconds, 0.1) << a.button;
        }
        EXPECT_NEAR(unlocked[n], a.drainSeconds + kRefillSeconds, 0.12) << a.button;
    }
}

TEST(AbilityButtons, NothingDrainsWhileTimeStands) {
    Playing p;
    ASSERT_TRUE(p.Press("FireEffectButton"));
    p.s.GameSeconds(1);
    p.s.ui().ShowPauseMenu();
    p.s.RealSeconds(20);
    EXPECT_EQ(p.s.timeScale(), 0);
    EXPECT_TRUE(p.s.Shown("FireEffect")) << "still burning";
    EXPECT_FALSE(p.Interactable("FireEffectButton"));
    p.s.ui().HidePauseMenu();
    p.s.GameSeconds(1 / 0.15f - 1.2);
    EXPECT_TRUE(p.s.Shown("FireEffect"));
}

TEST(AbilityButtons, WithNoChargesTheyAskForTheirVideo) {
    Playing p;
    for (int n = 0; n < 5; ++n) PrefsManager::SetAbalityStatus(n, n == 3 ? -1 : 0);
    p.s.lm().selectPlayer->GetComponent<StartElesticAttack>()->UpdateAbilityCount(3);
    EXPECT_EQ(p.s.Text("VenomEffectButtonCount"), "AD") << "a stored -1 shows as none";
    for (int n = 0; n < 5; ++n) {
        const Ability& a = kAbilities[n];
        ASSERT_TRUE(p.Press(a.button));
        EXPECT_EQ(Data_Vesk::AdType(), a.adType);
        EXPECT_EQ(p.s.Designs(a.requestEvent), 1);
        EXPECT_TRUE(p.Interactable(a.button)) << "nothing started";
        if (*a.effect) {
            EXPECT_FALSE(p.s.Shown(a.effect));
        }
    }
    EXPECT_EQ(PrefsManager::GetAbilityStatus(0), 0);
}

}  // namespace

// The number keys (and so the gamepad buttons that press them) press the ability buttons as a
// click would; not while the pause panel covers them, and the strike key not while the strike
// button is hidden (no victim near).
TEST(AbilityButtons, NumberKeysPressThemButNotUnderThePausePanel) {
    Playing p;
    eng::Input& in = p.s.app.Module<eng::Input>();
    auto tap = [&](eng::Key k) {
        in.InjectKey(k, true);
        p.s.Frames(1);
        in.InjectKey(k, false);
        p.s.Frames(1);
    };
    p.s.ui().ShowPauseMenu();
    tap(eng::Key::Alpha1);
    EXPECT_EQ(PrefsManager::GetAbilityStatus(0), 1) << "paused: no charge spent";
    p.s.ui().HidePauseMenu();
    for (int n = 0; n < 5; ++n) {
        tap(static_cast<eng::Key>(static_cast<int>(eng::Key::Alpha1) + n));
        EXPECT_EQ(PrefsManager::GetAbilityStatus(n), 0) << kAbilities[n].button;
        EXPECT_EQ(p.s.Text(std::string(kAbilities[n].button) + "Count"), "AD");
    }
    eng::GameObject* strike = p.s.Find("TargetButton");
    auto* shortcut = strike ? strike->GetComponent<eng::ButtonShortcut>() : nullptr;
    ASSERT_TRUE(shortcut && shortcut->key == kStrikeKey);
    tap(kStrikeKey);
    EXPECT_FALSE(shortcut->clicked()) << "hidden: no strike";
}
