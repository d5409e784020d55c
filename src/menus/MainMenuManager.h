#pragma once
// The main-menu canvas: music, the coin display, the settings panel (sound, vibration,
// graphics quality), the privacy dialog on first start, the quit dialog, the store-page
// links, the timed gift button and the entry to the mode selection. The daily-reward
// calendar sits on the same canvas (DailyRewardPanel).
#include <string>

#include "platform/core/Component.h"

namespace eng {
class Text;
class Toggle;
}  // namespace eng

class MainMenuManager : public eng::Component {
  public:
    /// The main menu of the current scene, or null.
    static MainMenuManager* instance();
    /// Set by the level-complete flow to open the menu on the level list; survives scene
    /// loads; cleared by the level selection.
    static bool& GoToLevelScreen();

    eng::Ref<eng::Text> CoinText;
    eng::Ref<eng::GameObject> settingPannel;
    eng::Ref<eng::Toggle> volume_value;
    eng::Ref<eng::Toggle> vibrationValue;
    eng::Ref<eng::GameObject> soundOn, soundOff;
    eng::Ref<eng::GameObject> lMark, MMark, HMark;
    bool isStart = false;
    eng::Ref<eng::GameObject> PrivacyDialog;
    eng::Ref<eng::GameObject> ExitDialog;
    eng::Ref<eng::GameObject> Modes;
    eng::Ref<eng::GameObject> DailyReward;
    /// The button that opens the calendar; shown once FirstTimeGame is 1, like the calendar.
    eng::Ref<eng::GameObject> dailyButton;
    eng::Ref<eng::GameObject> giftBtn;
    float giftTime = 30;
    float giftHideTime = 60;
    eng::Ref<eng::Text> giftTimeText;
    eng::Ref<eng::Text> giftAmountText;
    eng::Ref<eng::GameObject> giftCongratsPanel;
    float _giftTime = 0;
    bool _startGiftTimer = false;
    bool _once = false;

    /// Desktop settings (hidden without a desktop window): fullscreen and the window size,
    /// stored under "Fullscreen", "WindowWidth" and "WindowHeight".
    eng::Ref<eng::GameObject> desktopSettings;
    eng::Ref<eng::Toggle> fullscreenValue;
    eng::Ref<eng::Text> windowSizeText;

    /// Addresses of the privacy policy, the maker's store page and the game's store page.
    std::string privacyPolicyUrl, moreGamesUrl, rateUsUrl;
    /// The star rating: the rate button opens it until the player has answered it ("RateUs"
    /// 1); afterwards the button opens the game's store page.
    eng::Ref<eng::GameObject> RateUsPanel;

    /// The quality marks: 1 low, 3 medium, 6 high.
    static constexpr int kLow = 1, kMedium = 3, kHigh = 6;

    void ShowSettingsPanel();
    void BackfromSettingPannel();
    void SettingVolume();
    void SettingVibration();
    void MuteEvent();
    void UnMuteEvent();
    void SetGraphicQuality(int value);
    /// Fullscreen toggle changed.
    void SettingFullscreen();
    /// The next window size of the list (1280 x 720, 1920 x 1080, 2400 x 1080).
    void NextWindowSize();
    void AcceptPolicy();
    void VisitWebSitePolicy();
    void QuitBtnEvent();
    void No();
    /// Quits the program.
    void Yes();
    void MoreGamesEvent();
    void RateUsButtonEvent();
    void ShowModeSelection();
    void WatchVideoForGift();
    /// Reward of code 14.
    void GiveGiftAfterVideo();
    void WatchVideoFor2xDailyReward();
    void CloseAds(eng::GameObject* objectHide);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

  private:
    void BeginGiftTimer(float wait);
    void GiftCountdown();
    void SetSoundSources(bool on);
    void ApplyDesktopSettings();
    void ShowWindowSize();
};
