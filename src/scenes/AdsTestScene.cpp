/*
 * Builds a bare test screen on one canvas: a main panel with a title, the current coins and a
 * column of seven buttons, and a second panel with PLAY and BACK. Five buttons reach the advert
 * manager through OnAds, the rewarded one goes through RewardedAdsController, and those that
 * change panel or start play call the AdsTest_Vesk component on the canvas. The advert components
 * are built first, and the screen component gets its two panels last, once both exist.
 */
#include "scenes/AdsTestScene.h"

#include <functional>

#include "ads/AdsManager.h"
#include "ads/AdsTest_Vesk.h"
#include "ads/Data_Vesk.h"
#include "ads/RewardCodes.h"
#include "ads/RewardedAdsController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"
#include "scenes/AdServices.h"
#include "scenes/UiBuild.h"

namespace {

// Runs `op` on the advert manager when there is one.
std::function<void()> OnAds(void (AdsManager::*op)()) {
    // Only the member pointer is captured and the manager is looked up at each press, so the
    // button holds no pointer that could go stale; with no manager the press does nothing.
    return [op] {
        if (AdsManager* ads = AdsManager::Instance()) (ads->*op)();
    };
}

// Shows the coins, so a paid video can be seen.
class CoinsLabel : public eng::Component {
  public:
    eng::Ref<eng::Text> text;
    void Update() override {
        if (eng::Text* t = text.Get())
            t->SetText("Coins: " + std::to_string(PrefsManager::GetCoinsValue()));
    }
};

}  // namespace

void BuildAdsTestScene(eng::Scene& scene) {
    BuildAdServices(scene);
    eng::GameObject* canvas = scene.CreateObject("AdsTestCanvas");
    ui::Canvas(*canvas);
    eng::Transform& c = canvas->transform();
    ui::Panel(c, "Background", {ui::kStretch, {0, 0}, {0, 0}}, {0.1f, 0.16f, 0.24f, 1}, "");
    auto* screen = canvas->AddComponent<AdsTest_Vesk>();
    eng::GameObject* main = ui::Panel(c, "MainMenuPannel", {ui::kStretch, {0, 0}, {0, 0}},
                                      {0, 0, 0, 0}, "");
    eng::Transform& m = main->transform();
    ui::Label(m, "AdsTestTitle", "ADVERT TEST", {ui::kTop, {0, -220}, {1200, 120}}, 80);
    auto* coins = ui::Label(m, "RewardText", "", {ui::kTop, {0, -320}, {1000, 70}}, 44);
    canvas->AddComponent<CoinsLabel>()->text = coins;
    struct Entry {
        const char* name;
        const char* label;
        std::function<void()> click;
    } buttons[] = {
        {"InterstitialButton", "INTERSTITIAL", OnAds(&AdsManager::ShowInterstitialWithLoadingInst)},
        {"RewardedButton", "REWARDED (1000)",
         [] {
             // The reward code goes in before the video is asked for, so Coins3 is already in
             // place when the result arrives.
             Data_Vesk::AdType() = reward::Coins3;
             RewardedAdsController::ShowRewardedAd();
         }},
        {"BannerButton", "SHOW BANNER", OnAds(&AdsManager::ShowBanner)},
        {"HideBannerButton", "HIDE BANNER", OnAds(&AdsManager::HideBanner)},
        {"MRecButton", "SHOW MREC", OnAds(&AdsManager::ShowMRecAdBanner)},
        {"DebuggerButton", "DEBUGGER", OnAds(&AdsManager::MediationDebug)},
        {"SelectionButton", "PLAY...", [screen = eng::Ref<AdsTest_Vesk>(screen)] {
             if (AdsTest_Vesk* s = screen.Get()) s->BtnSelection();
         }},
    };
    // Seven buttons, 80 high and 96 apart, run from y 150 down to 150 - 6 * 96 = -426, which
    // leaves gaps of 16.
    float y = 150;
    for (const Entry& b : buttons) {
        ui::Button(m, b.name, b.label, {ui::kCenter, {0, y}, {560, 80}}, b.click);
        y -= 96;
    }
    eng::GameObject* sel = ui::Panel(c, "selectionPannel", {ui::kStretch, {0, 0}, {0, 0}},
                                     {0, 0, 0, 0}, "");
    eng::Ref<AdsTest_Vesk> ref(screen);
    ui::Button(sel->transform(), "GamePlayButton", "PLAY", {ui::kCenter, {0, 60}, {480, 110}},
               [ref] {
                   if (AdsTest_Vesk* s = ref.Get()) s->BtnGamePlay();
               });
    ui::Button(sel->transform(), "BackButton", "BACK", {ui::kCenter, {0, -80}, {480, 110}},
               [ref] {
                   if (AdsTest_Vesk* s = ref.Get()) s->BtnMainMenu();
               });
    // Both panels stretch over the whole canvas, so this one starts hidden and the main panel
    // shows first.
    sel->SetActive(false);
    screen->MainMenuPannel = main;
    screen->selectionPannel = sel;
}
