/*
 * Drives the main menu from stored preferences: Start copies them into the toggles, quality marks,
 * audio volume and window, and the settings handlers store changes and apply them at once. Update
 * refreshes the coin balance and steps the gift cycle, which alternates between a wall-clock wait,
 * run as a scene task, and a game-time countdown during which the gift button is offered. The two
 * halves hand over through _startGiftTimer and _giftTime.
 */
#include "menus/MainMenuManager.h"

#include "ads/AdsManagerSlot.h"
#include "ads/firebasecall.h"
#include "menus/CharacterSelectionManager.h"
#include "menus/DailyRewardPanel.h"
#include "menus/MenuSound.h"
#include "menus/RateUsHandler.h"
#include "menus/VideoRequest.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/InstanceSlot.h"
#include "platform/core/Scene.h"
#include "platform/core/UrlOpener.h"
#include "platform/input/Screen.h"
#include "platform/render/QualitySettings.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "profile/PrefsManager.h"
#include "profile/SoundManager.h"
#include "session/UIManagerObject.h"

namespace {

// Kept by the application rather than the component, so the flag outlives the menu object when the
// scene is replaced.
struct Statics {
    bool goToLevelScreen = false;
};

struct WindowSize {
    int width, height;
};
// The sizes the settings offer: a laptop, a desktop, and a phone's 20:9 in landscape.
constexpr WindowSize kWindowSizes[] = {{1280, 720}, {1920, 1080}, {2400, 1080}};

WindowSize StoredWindowSize() {
    return {PrefsManager::Get(PrefsManager::WindowWidth),
            PrefsManager::Get(PrefsManager::WindowHeight)};
}

// Reads everything from the preferences, so a caller must store its change before calling this.
void RequestStoredWindow() {
    WindowSize size = StoredWindowSize();
    eng::Screen::RequestWindow(
        {size.width, size.height, PrefsManager::Get(PrefsManager::Fullscreen) != 0});
}

void Show(const eng::Ref<eng::GameObject>& ref, bool on) {
    if (eng::GameObject* go = ref.Get()) go->SetActive(on);
}

// A wall-clock wait belongs to the scene: the menu is looked up again when it ends.
eng::Routine OpenGiftPhaseAfter(eng::Ref<MainMenuManager> menu, int seconds) {
    // Counts real time, so a time scale of 0 does not hold up the next gift.
    co_await eng::WaitForRealSeconds{static_cast<float>(seconds)};
    if (MainMenuManager* m = menu.Get()) {
        // The refill is needed because the last phase left _giftTime below zero, which would end
        // the new one at once.
        m->_giftTime = m->giftTime;
        m->_startGiftTimer = true;
    }
}

}  // namespace

MainMenuManager* MainMenuManager::instance() {
    return eng::InstanceSlot<MainMenuManager>::Get();
}

bool& MainMenuManager::GoToLevelScreen() {
    return eng::Application::Current().Global<Statics>().goToLevelScreen;
}

void MainMenuManager::Awake() {
    eng::InstanceSlot<MainMenuManager>::Set(this);
    // Here rather than in Start: a menu opened straight on the level list (Next after a
    // level) hides this canvas before it starts, and the menu music must still play.
    if (SoundManager* sm = SoundManager::Instance()) sm->PlayAudio(sm->menuSound);
}

void MainMenuManager::OnEnable() {
    // A new player meets the calendar after the first visit to the crocodiles.
    Show(dailyButton, PrefsManager::GetFirstTimeGame() == 1);
}

void MainMenuManager::Start() {
    eng::Application& app = eng::Application::Current();
    // The first gift comes five seconds sooner than later ones: with the default giftHideTime of
    // 60 the wait is 55 seconds.
    BeginGiftTimer(giftHideTime - 5);
    eng::AudioListener::SetVolume(PrefsManager::GetSound());
    // Set without notifying, so that showing the stored value does not run the toggle's change
    // handler and store it again.
    if (eng::Toggle* t = volume_value.Get()) t->SetIsOnWithoutNotify(PrefsManager::GetSound() != 0);
    if (eng::Toggle* t = vibrationValue.Get())
        t->SetIsOnWithoutNotify(PrefsManager::GetVibration() != 0);
    app.time().timeScale = 1;
    Update();  // the coin balance
    isStart = true;
    SetGraphicQuality(PrefsManager::GetGameQuality());
    ApplyDesktopSettings();
    Show(PrivacyDialog, PrefsManager::GetPrivacyPolicy() == 0);
    app.time().targetFrameRate = 60;
    if (PrefsManager::GetFirstTimeGame() == 1)
        if (eng::GameObject* d = DailyReward.Get())
            if (auto* panel = d->GetComponent<DailyRewardPanel>()) panel->ShowIfDue();
    if (GoToLevelScreen())
        if (CharacterSelectionManager* c = CharacterSelectionManager::instance())
            c->OpenLevelSelectionCanvas();
    if (AdvertCalls* ads = AdsManagerSlot::Get()) {
        ads->HideBanner();
        ads->HideMRecAdBanner();
    }
}

void MainMenuManager::Update() {
    if (eng::Text* t = CoinText.Get()) t->SetText(std::to_string(PrefsManager::GetCoinsValue()));
    GiftCountdown();
}

// --- settings -----------------------------------------------------------------------------

void MainMenuManager::ShowSettingsPanel() {
    menu::Click();
    Show(settingPannel, true);
}

void MainMenuManager::BackfromSettingPannel() {
    menu::Click();
    Show(settingPannel, false);
}

// The listener volume is what is heard now, and the stored value is what Start restores. A missing
// toggle counts as off.
void MainMenuManager::SettingVolume() {
    eng::Toggle* t = volume_value.Get();
    float v = t && t->isOn() ? 1.0f : 0.0f;
    eng::AudioListener::SetVolume(v);
    PrefsManager::SetSound(v);
}

void MainMenuManager::SettingVibration() {
    eng::Toggle* t = vibrationValue.Get();
    PrefsManager::SetVibration(t && t->isOn() ? 1 : 0);
}

void MainMenuManager::SetSoundSources(bool on) {
    SoundManager* sm = SoundManager::Instance();
    if (!sm) return;
    if (eng::AudioSource* s = sm->musicSource()) s->SetEnabled(on);
    if (eng::AudioSource* s = sm->effectsSource()) s->SetEnabled(on);
}

// Silences by disabling the sources, where SettingVolume sets the listener volume; both record the
// result through SetSound.
void MainMenuManager::MuteEvent() {
    SetSoundSources(false);
    Show(soundOn, true);
    Show(soundOff, false);
    PrefsManager::SetSound(0.0f);
}

void MainMenuManager::UnMuteEvent() {
    SetSoundSources(true);
    Show(soundOn, false);
    Show(soundOff, true);
    menu::Click();
    PrefsManager::SetSound(1.0f);
}

// The marks work as a radio group: 3 shows MMark and hides the other two. A value outside 1, 3 and
// 6 leaves the marks as they were but is still stored and applied.
void MainMenuManager::SetGraphicQuality(int value) {
    if (value == kLow || value == kMedium || value == kHigh) {
        Show(lMark, value == kLow);
        Show(MMark, value == kMedium);
        Show(HMark, value == kHigh);
    }
    PrefsManager::SetGameQuality(value);
    eng::QualitySettings::SetQualityLevel(value);
}

void MainMenuManager::ApplyDesktopSettings() {
    bool desktop = eng::Screen::desktopWindow();
    Show(desktopSettings, desktop);
    if (!desktop) return;
    if (eng::Toggle* t = fullscreenValue.Get())
        t->SetIsOnWithoutNotify(PrefsManager::Get(PrefsManager::Fullscreen) != 0);
    ShowWindowSize();
    // Only what the player chose before: a --fullscreen start stays as it is otherwise.
    if (eng::PlayerPrefs::HasKey(PrefsManager::Fullscreen) ||
        eng::PlayerPrefs::HasKey(PrefsManager::WindowWidth))
        RequestStoredWindow();
}

void MainMenuManager::ShowWindowSize() {
    WindowSize size = StoredWindowSize();
    if (eng::Text* t = windowSizeText.Get())
        t->SetText(std::to_string(size.width) + " x " + std::to_string(size.height));
}

void MainMenuManager::SettingFullscreen() {
    eng::Toggle* t = fullscreenValue.Get();
    // Stored first, because RequestStoredWindow takes the flag from the preferences.
    PrefsManager::Set(PrefsManager::Fullscreen, t && t->isOn() ? 1 : 0);
    RequestStoredWindow();
}

void MainMenuManager::NextWindowSize() {
    menu::Click();
    WindowSize now = StoredWindowSize();
    // Wraps round the list: 1280 x 720 leads to 1920 x 1080, and 2400 x 1080 (index 2) to (2 + 1)
    // % 3 = 0. A stored size that is not in the list matches nothing and leaves next at 0, so the
    // first size is taken.
    size_t next = 0;
    for (size_t i = 0; i < std::size(kWindowSizes); ++i)
        if (kWindowSizes[i].width == now.width && kWindowSizes[i].height == now.height)
            next = (i + 1) % std::size(kWindowSizes);
    PrefsManager::Set(PrefsManager::WindowWidth, kWindowSizes[next].width);
    PrefsManager::Set(PrefsManager::WindowHeight, kWindowSizes[next].height);
    ShowWindowSize();
    RequestStoredWindow();
}

// --- dialogs and links ----------------------------------------------------------------------

void MainMenuManager::AcceptPolicy() {
    menu::Click();
    PrefsManager::SetPrivacyPolicy(1);
    Show(PrivacyDialog, false);
}

void MainMenuManager::VisitWebSitePolicy() {
    menu::Click();
    eng::UrlOpener::OpenURL(privacyPolicyUrl);
}

void MainMenuManager::QuitBtnEvent() {
    menu::Click();
    Show(ExitDialog, true);
}

void MainMenuManager::No() {
    menu::Click();
    Show(ExitDialog, false);
}

void MainMenuManager::Yes() {
    eng::Application::Current().Quit(0);
}

void MainMenuManager::MoreGamesEvent() {
    menu::Click();
    eng::UrlOpener::OpenURL(moreGamesUrl);
}

void MainMenuManager::RateUsButtonEvent() {
    RateUsHandler::RateButton(RateUsPanel, rateUsUrl);
}

void MainMenuManager::ShowModeSelection() {
    menu::Click();
    Show(Modes, true);
}

// --- gift -----------------------------------------------------------------------------------

void MainMenuManager::BeginGiftTimer(float wait) {
    // The cast drops fractions, and max keeps the wait from going negative: a giftHideTime below 5
    // makes the first wait 0.
    int wholeSeconds = std::max(0, static_cast<int>(wait));
    gameObject().scene().RunTask(OpenGiftPhaseAfter(this, wholeSeconds));
}

// One step of the gift phase, idle until OpenGiftPhaseAfter sets the flag. With the default
// giftTime of 30 the button shows on the first step, _giftTime runs down in game seconds, and the
// first step that finds it below zero hides the button and starts the next wait. _once limits each
// SetActive to one call per phase.
void MainMenuManager::GiftCountdown() {
    if (!_startGiftTimer) return;
    std::string shown = UIManagerObject::GiftCountdownText(_giftTime);
    if (_giftTime >= 0) {
        _giftTime -= eng::Application::Current().time().deltaTime();
        if (!_once) {
            _once = true;
            Show(giftBtn, true);
        }
    } else {
        BeginGiftTimer(giftHideTime);
        // The flag goes down in the same step that begins the wait; left up, every later frame
        // would start another wait.
        _startGiftTimer = false;
        if (_once) {
            _once = false;
            Show(giftBtn, false);
        }
    }
    if (eng::Text* t = giftTimeText.Get()) t->SetText(shown);
}

void MainMenuManager::WatchVideoForGift() {
    video::Request(video::kGift, "Gift_MainMenu");
}

void MainMenuManager::GiveGiftAfterVideo() {
    // The upper bound is exclusive, so the gift is 50 to 500 coins.
    int amount = eng::Application::Current().random().Range(50, 501);
    PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() + amount);
    if (eng::Text* t = giftAmountText.Get()) t->SetText(std::to_string(amount));
    Show(giftCongratsPanel, true);
    // _once stays as it was, so GiftCountdown does not show the button again before the next
    // phase.
    Show(giftBtn, false);
    firebasecall::Event("Rewarded_AD", "Gift_MainMenu", "Shown");
}

void MainMenuManager::WatchVideoFor2xDailyReward() {
    video::Request(video::kDailyReward2x, "DailyReward2x");
}

void MainMenuManager::CloseAds(eng::GameObject* objectHide) {
    menu::Click();
    if (objectHide) objectHide->SetActive(false);
}
