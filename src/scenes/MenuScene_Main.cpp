// The main-menu canvas: coins, play, settings, links, quit, the gift and the daily rewards.
#include <string>

#include "menus/CharacterSelectionManager.h"
#include "menus/DailyRewardContent.h"
#include "menus/DailyRewardPanel.h"
#include "menus/MainMenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/packages/DailyRewardCalendar.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "profile/BuildSettings.h"
#include "profile/PrefsManager.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/TutorialHands.h"
#include "scenes/UiBuild.h"

using eng::GameObject;
using eng::Transform;

namespace menuscene {
namespace {

// Marks the button that the back key presses. The dialogs below mark their closing or declining
// button, so that key never confirms a choice.
void MarkBack(eng::Button* b) {
    b->gameObject().AddComponent<eng::BackAction>();
}

// Creates the coin counter and the settings button. The counter's "0" is only a starting text; the
// label is kept in m.CoinText to be updated.
void TopBar(Transform& c, MainMenuManager& m, CharacterSelectionManager& sel) {
    GameObject* coins = ui::Panel(c, "CoinPanel", {ui::kTopLeft, {210, -70}, {340, 90}}, kDim);
    ui::Picture(coins->transform(), "CoinIcon", "coin", {ui::kCenter, {-120, 0}, {64, 64}});
    m.CoinText = ui::Label(coins->transform(), "CoinText", "0", {ui::kCenter, {30, 0}, {240, 80}},
                           46, kGold);
    ui::IconButton(c, "SettingsButton", "gear", "", {ui::kTopRight, {-80, -70}, {110, 110}},
                   [&m] { m.ShowSettingsPanel(); });
    (void)sel;
}

// Draws the title block and the PLAY button, whose callback chooses between the tutorial and the
// mode panel.
void Centre(Transform& c, MainMenuManager& m, CharacterSelectionManager& sel) {
    // The shadow is made before the title so that it lies behind it, shifted 6 to the right and 6
    // down (-176 against -170).
    ui::Label(c, "TitleShadow", "CROC GAME", {ui::kTop, {6, -176}, {1200, 150}}, 110,
              {0, 0.1f, 0, 0.7f});
    ui::Label(c, "TitleText", "CROC GAME", {ui::kTop, {0, -170}, {1200, 150}}, 110, kLeaf);
    ui::Label(c, "SubtitleText", "king of the swamp", {ui::kTop, {0, -260}, {1000, 60}}, 40,
              {1, 1, 1, 0.85f});
    eng::Button* play = ui::IconButton(c, "PlayButton", "play", "PLAY",
                                       {ui::kCenter, {0, -60}, {480, 150}}, [&m, &sel] {
                                           // A new player's first PLAY goes straight into
                                           // mission 1, where the tutorial takes over.
                                           if (PrefsManager::GetFirstTimeGame() == 0)
                                               return sel.ForTutorialPlay();
                                           // Reached once the first-time flag is no longer 0. One
                                           // tap informs two objects in turn, and both hold the
                                           // mode panel that LevelSelectionCanvas gave them.
                                           sel.ModeSelection();
                                           m.ShowModeSelection();
                                       });
    AddFirstPlayHighlight(play->transform());
}

// Places the buttons around the edges: daily reward and gift at the lower left, links in the right
// column, quit and sound at the top.
void Sides(Transform& c, MainMenuManager& m) {
    m.dailyButton = &ui::IconButton(c, "DailyRewardButton", "star", "DAILY",
                                    {ui::kBottomLeft, {190, 300}, {300, 110}},
                                    [&m] {
                                        // The panel is looked up at the moment of the tap, because
                                        // DailyRewards creates it only after this function has
                                        // run. If the object or its component is missing, the tap
                                        // does nothing.
                                        if (GameObject* d = m.DailyReward.Get())
                                            if (auto* p = d->GetComponent<DailyRewardPanel>())
                                                p->ShowCalendar();
                                    })
                         ->gameObject();
    eng::Button* gift =
        ui::IconButton(c, "GiftButton", "gift", "GIFT", {ui::kBottomLeft, {190, 170}, {300, 110}},
                       [&m] { m.WatchVideoForGift(); });
    // The countdown text is a child of the gift button, so it is hidden and shown along with it.
    m.giftTimeText =
        ui::Label(gift->transform(), "GiftTimeText", "", {ui::kTop, {0, 30}, {300, 50}}, 36);
    m.giftBtn = &gift->gameObject();
    // Hidden until something switches it on through m.giftBtn.
    gift->gameObject().SetActive(false);

    // RightColumn hands out the slots of the shared column by number; RATE takes slot 1 and MORE
    // slot 0, so another button there needs a number of its own.
    ui::IconButton(c, "RateUsButton", "star", "RATE", RightColumn(1),
                   [&m] { m.RateUsButtonEvent(); });
    ui::IconButton(c, "MoreGamesButton", "arrow", "MORE", RightColumn(0),
                   [&m] { m.MoreGamesEvent(); });
    eng::Button* quit =
        ui::IconButton(c, "QuitButton", "cross", "", {ui::kTopRight, {-210, -70}, {110, 110}},
                       [&m] { m.QuitBtnEvent(); });
    MarkBack(quit);  // Escape on the main menu asks to quit
    // Exactly one of the two mute buttons shows.
    eng::Button* unmute =
        ui::IconButton(c, "SoundOnButton", "cross", "", {ui::kTopRight, {-340, -70}, {110, 110}},
                       [&m] { m.UnMuteEvent(); });
    eng::Button* mute =
        ui::IconButton(c, "SoundOffButton", "speaker", "", {ui::kTopRight, {-340, -70}, {110, 110}},
                       [&m] { m.MuteEvent(); });
    // A stored sound value of 0 means muted. Then the "SoundOnButton" shows, since each button is
    // named for what a tap brings about and not for the present state.
    bool muted = PrefsManager::GetSound() == 0;
    unmute->gameObject().SetActive(muted);
    mute->gameObject().SetActive(!muted);
    // soundOn holds the button that unmutes and soundOff the one that mutes. Both stand at the
    // same spot, so they have to be toggled as a pair.
    m.soundOn = &unmute->gameObject();
    m.soundOff = &mute->gameObject();
}

// Makes one quality choice with its check mark. The mark parameter is a reference to a field of
// the manager, so the assignment at the end fills lMark, MMark or HMark directly.
void QualityButton(Transform& w, const char* name, const char* label, float x, int value,
                   MainMenuManager& m, eng::Ref<GameObject>& mark) {
    eng::Button* b = ui::Button(w, name, label, {ui::kCenter, {x, -160}, {260, 100}},
                                [&m, value] { m.SetGraphicQuality(value); });
    eng::Image* check = ui::Picture(b->transform(), std::string(name) + "Mark", "check",
                                    {ui::kTopRight, {-10, -10}, {60, 60}}, {0.1f, 0.6f, 0.1f, 1});
    // All three marks start hidden, because the present quality is not read here; the manager
    // switches them through the stored references.
    check->gameObject().SetActive(false);
    mark = &check->gameObject();
}

// Builds the settings dialog and stores each control the manager has to read or update. No saved
// setting is loaded here, so the switches keep their starting state until the manager sets them.
void Settings(Transform& c, MainMenuManager& m) {
    // Row after row down the window, the desktop's row (fullscreen, window size) last.
    Modal dialog = ModalPanel(c, "SettingsPanel", {1100, 760}, "SETTINGS");
    GameObject& d = dialog.root;
    Transform& w = dialog.window;
    m.volume_value = ui::Switch(w, "SoundToggle", "Sound", {ui::kCenter, {0, 170}, {700, 90}});
    // The listener drops the new state it receives, as SettingVolume takes no argument; the switch
    // itself is kept in m.volume_value. The other switches are wired in the same way.
    m.volume_value->onValueChanged.AddListener([&m](bool) { m.SettingVolume(); });
    m.vibrationValue =
        ui::Switch(w, "VibrationToggle", "Vibration", {ui::kCenter, {0, 60}, {700, 90}});
    m.vibrationValue->onValueChanged.AddListener([&m](bool) { m.SettingVibration(); });
    ui::Label(w, "QualityLabel", "Graphics quality", {ui::kCenter, {0, -50}, {700, 70}}, 44);
    // Three buttons of width 260 at -300, 0 and 300 leave 40 between neighbours. The value passed
    // is what a tap hands to SetGraphicQuality.
    QualityButton(w, "QualityLow", "LOW", -300, MainMenuManager::kLow, m, m.lMark);
    QualityButton(w, "QualityMedium", "MEDIUM", 0, MainMenuManager::kMedium, m, m.MMark);
    QualityButton(w, "QualityHigh", "HIGH", 300, MainMenuManager::kHigh, m, m.HMark);
    // An invisible holder for the fullscreen switch and the window size button, so that both can
    // be hidden at once through m.desktopSettings.
    GameObject* desktop =
        ui::Panel(w, "DesktopSettings", {ui::kCenter, {0, -280}, {1000, 100}}, {0, 0, 0, 0}, "");
    m.fullscreenValue = ui::Switch(desktop->transform(), "FullscreenToggle", "Fullscreen",
                                   {ui::kCenter, {-230, 0}, {440, 80}});
    m.fullscreenValue->onValueChanged.AddListener([&m](bool) { m.SettingFullscreen(); });
    eng::Button* size =
        ui::Button(desktop->transform(), "WindowSizeButton", "1280 x 720",
                   {ui::kCenter, {270, 0}, {380, 90}}, [&m] { m.NextWindowSize(); });
    // Relies on ui::Button making its caption the first child. The text is kept because the
    // caption has to change with the window size, "1280 x 720" being just the first one shown.
    m.windowSizeText = size->transform().GetChild(0)->gameObject().GetComponent<eng::Text>();
    m.desktopSettings = desktop;
    MarkBack(ui::IconButton(w, "SettingsBackButton", "cross", "",
                            {ui::kTopRight, {-60, -60}, {90, 90}},
                            [&m] { m.BackfromSettingPannel(); }));
    m.settingPannel = &d;
}

// Builds the privacy dialog. Neither button is marked for the back key here, unlike in the other
// dialogs of the main menu, so the choice is left to an explicit tap.
void Privacy(Transform& c, MainMenuManager& m) {
    Modal dialog = ModalPanel(c, "PrivacyDialog", {1200, 640}, "PRIVACY");
    GameObject& d = dialog.root;
    Transform& w = dialog.window;
    eng::Text* t = ui::Label(w, "PrivacyText",
                             "We keep your progress on this device and send anonymous play "
                             "statistics to improve the game. Read the policy for the details.",
                             {ui::kCenter, {0, 40}, {1000, 260}}, 38);
    t->SetHorizontalOverflow(eng::HorizontalWrapMode::Wrap);
    ui::Button(w, "PrivacyPolicyButton", "READ POLICY", {ui::kBottom, {-260, 110}, {420, 110}},
               [&m] { m.VisitWebSitePolicy(); });
    ui::IconButton(w, "AcceptPolicyButton", "check", "ACCEPT",
                   {ui::kBottom, {260, 110}, {420, 110}}, [&m] { m.AcceptPolicy(); });
    m.PrivacyDialog = &d;
}

// Builds the question that the quit button leads to. Both answers go through the manager, which
// keeps the dialog's root.
void Quit(Transform& c, MainMenuManager& m) {
    Modal dialog = ModalPanel(c, "ExitDialog", {1000, 520}, "QUIT?");
    GameObject& d = dialog.root;
    Transform& w = dialog.window;
    ui::Label(w, "ExitText", "Leave the swamp for now?", {ui::kCenter, {0, 30}, {900, 90}}, 42);
    ui::IconButton(w, "QuitYesButton", "check", "YES", {ui::kBottom, {-220, 100}, {360, 110}},
                   [&m] { m.Yes(); });
    // The back key answers NO, so pressing it again on the open dialog does not leave the game.
    MarkBack(ui::IconButton(w, "QuitNoButton", "cross", "NO", {ui::kBottom, {220, 100}, {360, 110}},
                            [&m] { m.No(); }));
    m.ExitDialog = &d;
}

// Builds the dialog for a received gift. The amount shown starts at "0" and is filled in later
// through m.giftAmountText.
void GiftCongrats(Transform& c, MainMenuManager& m) {
    Modal dialog = ModalPanel(c, "GiftCongratsPanel", {900, 520}, "A GIFT!");
    GameObject& d = dialog.root;
    Transform& w = dialog.window;
    ui::Picture(w, "GiftCoinIcon", "coin", {ui::kCenter, {-130, 20}, {110, 110}});
    m.giftAmountText =
        ui::Label(w, "GiftAmountText", "0", {ui::kCenter, {60, 20}, {300, 110}}, 80, kGold);
    // Capturing d by reference reaches the scene object it names and not the local dialog
    // variable, so the callback remains valid after this function returns, as long as the panel
    // exists.
    MarkBack(ui::IconButton(w, "GiftCongratsOk", "check", "OK", {ui::kBottom, {0, 100}, {320, 110}},
                            [&d] { d.SetActive(false); }));
    m.giftCongratsPanel = &d;
}

// Adds one reward and one tile to the calendar for each configured day. Both lists grow in step,
// so the same index means the same day in each.
void CalendarDays(Transform& w, eng::DailyRewardCalendar& cal) {
    const auto& days = DailyRewardContent::Current().days;
    for (int i = 0; i < static_cast<int>(days.size()); ++i) {
        const auto& r = days[static_cast<size_t>(i)];
        cal.rewards.push_back(r);
        std::string day = "Day" + std::to_string(i + 1);
        // Day 1 is centred at -540 and day 7 at -540 + 6 * 180 = 540, which fills the 1440 wide
        // window evenly. An eighth tile would be centred at 720, right on the window's edge, so
        // more days need a new layout.
        float x = -540.0f + 180.0f * static_cast<float>(i);
        GameObject* tile =
            ui::Panel(w, day + "Tile", {ui::kCenter, {x, 40}, {160, 260}}, {0.12f, 0.3f, 0.18f, 1});
        Transform& t = tile->transform();
        ui::Label(t, day + "Label", "DAY " + std::to_string(i + 1), {ui::kTop, {0, -30}, {160, 50}},
                  30);
        ui::Picture(t, day + "Picture", r.picture, {ui::kCenter, {0, 10}, {90, 90}});
        // An amount of 2 or more is shown as a number, so 500 reads "500". Anything below 2 reads
        // "CROC", so a reward of a single coin could not be shown as such.
        ui::Label(t, day + "Amount", r.amount >= 2 ? std::to_string(r.amount) : "CROC",
                  {ui::kBottom, {0, 35}, {160, 50}}, 32, kGold);
        eng::Image* claimed = ui::Picture(
            t, day + "Claimed", "check", {ui::kStretch, {0, 0}, {-40, -80}}, {0.3f, 1, 0.3f, 0.9f});
        eng::Image* due =
            ui::Picture(t, day + "Due", "focus frame", {ui::kStretch, {0, 0}, {16, 16}}, kGold);
        // The order matters: the claimed check first, then the frame for the day that is due. Both
        // are left visible here for the calendar to switch.
        cal.tiles.push_back({&claimed->gameObject(), &due->gameObject()});
    }
}

// Builds one root holding two dialogs, the calendar and the prize, with a DailyRewardPanel to run
// them. The root is handed back through the reference parameter, hidden.
void DailyRewards(Transform& c, MainMenuManager& m, GameObject*& root) {
    root = ui::Panel(c, "DailyReward", {ui::kStretch, {0, 0}, {0, 0}}, {0, 0, 0, 0}, "");
    // The root stretches over the whole canvas. With raycasts off it catches no taps itself and
    // leaves them to the dialogs inside.
    root->GetComponent<eng::Image>()->SetRaycastTarget(false);
    auto* panel = root->AddComponent<DailyRewardPanel>();
    Modal calendar = ModalPanel(root->transform(), "DailyCalendar", {1440, 720}, "DAILY REWARDS");
    GameObject& days = calendar.root;
    // ModalPanel returns its dialog hidden. The calendar is switched back on so that it is ready
    // once the root is shown, while the prize dialog stays off.
    days.SetActive(true);
    Transform& w = calendar.window;
    auto* cal = days.AddComponent<eng::DailyRewardCalendar>();
    // The calendar component has to be there first, since the tiles and rewards are pushed
    // straight into it.
    CalendarDays(w, *cal);
    cal->statusText = ui::Label(w, "DailyStatusText", "", {ui::kBottom, {0, 190}, {1200, 60}}, 38);
    cal->claimButton = ui::IconButton(w, "ClaimButton", "gift", "CLAIM",
                                      {ui::kBottom, {0, 90}, {400, 110}}, [cal] { cal->Claim(); });
    // Closing hides the root and not just this dialog. The capture copies the pointer itself,
    // which matters because root refers to a local variable of MainMenuCanvas that is gone by the
    // time of the tap.
    MarkBack(ui::IconButton(w, "DailyCloseButton", "cross", "",
                            {ui::kTopRight, {-60, -60}, {90, 90}},
                            [root] { root->SetActive(false); }));
    panel->calendar = cal;
    panel->paneldailyReward = &days;

    Modal prizeDialog =
        ModalPanel(root->transform(), "DailyPrizePanel", {1000, 660}, "YOUR REWARD");
    GameObject& prize = prizeDialog.root;
    Transform& pw = prizeDialog.window;
    panel->imageReward = ui::Picture(pw, "PrizeImage", "coin", {ui::kCenter, {0, 80}, {170, 170}});
    // The prize text and the coin counter below are centred on the same spot, so showing both at
    // once would make them overlap.
    panel->textReward =
        ui::Label(pw, "PrizeText", "", {ui::kCenter, {0, -60}, {900, 80}}, 52, kGold);
    GameObject* counter = ui::Panel(pw, "PrizeCoins", {ui::kCenter, {0, -60}, {420, 90}}, kDim);
    ui::Picture(counter->transform(), "PrizeCoinEffect", "star", {ui::kCenter, {-150, 0}, {80, 80}},
                kGold)
        ->gameObject()
        .SetActive(false);
    panel->counterText = ui::Label(counter->transform(), "PrizeCoinText", "0",
                                   {ui::kCenter, {40, 0}, {300, 80}}, 56, kGold);
    // Keeping the parent lets the coin picture, the star and the number be switched together.
    panel->AllRewardParent = counter;
    // Doubling goes through the main menu manager, which handles the video, while the panel keeps
    // the button's object so that it can hide it.
    eng::Button* x2 =
        ui::IconButton(pw, "Prize2xButton", "video", "x2", {ui::kBottom, {-220, 100}, {360, 110}},
                       [&m] { m.WatchVideoFor2xDailyReward(); });
    panel->button2x = &x2->gameObject();
    MarkBack(ui::IconButton(pw, "PrizeCloseButton", "check", "OK",
                            {ui::kBottom, {220, 100}, {360, 110}},
                            [root] { root->SetActive(false); }));
    panel->panelReward = &prize;
    // Done last, so everything inside is already wired. The DAILY button reaches the panel through
    // this hidden root and asks it to show the calendar.
    root->SetActive(false);
}

}  // namespace

// Builds the frame the menu dialogs share: a dimming panel over the whole parent, with a centred
// window inside. Callers put their content in the window and switch the root. The window must stay
// child 0 of the root, because CrocodileMessages finds it by that index.
Modal ModalPanel(Transform& parent, const std::string& name, eng::Vec2 size,
                 const std::string& title) {
    GameObject* dim = ui::Panel(parent, name, {ui::kStretch, {0, 0}, {0, 0}}, kBackdrop, "");
    GameObject* window =
        ui::Panel(dim->transform(), name + "Window", {ui::kCenter, {0, 0}, size}, kWindow);
    // Without a title no label is made, as for the short messages. The label is 200 narrower than
    // the window, so a 1100 wide dialog leaves 100 on each side.
    if (!title.empty())
        ui::Label(window->transform(), name + "Title", title,
                  {ui::kTop, {0, -60}, {size.x - 200, 80}}, 54, kGold);
    // Every dialog starts hidden; a caller that wants it open has to activate the root itself, as
    // DailyRewards does for the calendar.
    dim->SetActive(false);
    return {*dim, window->transform()};
}

// Creates the main menu canvas, puts the MainMenuManager on it and lets the helpers fill in that
// manager's fields. Unlike the level and crocodile canvases, it is returned without being hidden.
GameObject& MainMenuCanvas(Build& b) {
    GameObject* canvas = b.scene.CreateObject("MenuCanvas");
    ui::Canvas(*canvas);
    auto* m = canvas->AddComponent<MainMenuManager>();
    // Published for the other builders: LevelSelectionCanvas uses it to pass the mode panel to the
    // main menu.
    b.mainMenu = m;
    const BuildSettings& settings = BuildSettings::Current();
    m->privacyPolicyUrl = settings.privacyPolicyUrl;
    m->moreGamesUrl = settings.moreGamesUrl;
    m->rateUsUrl = settings.rateUsUrl;
    Transform& c = canvas->transform();
    TopBar(c, *m, b.selection);
    Centre(c, *m, b.selection);
    Sides(c, *m);
    // An empty holder stretched over the canvas for buttons added from elsewhere. It is made after
    // the menu's own widgets and before the dialogs, which keeps its contents below the dialogs.
    b.menuButtons = b.scene.CreateObject("MoreMenuButtons", &c);
    b.menuButtons->AddComponent<eng::RectTransform>(eng::RectSpec::Stretch());
    // Filled in by DailyRewards through its reference parameter and then stored in the manager,
    // where the DAILY button looks for it.
    GameObject* daily = nullptr;
    DailyRewards(c, *m, daily);
    m->DailyReward = daily;
    // The dialogs come after the ordinary widgets so that they lie over them when opened.
    Settings(c, *m);
    GiftCongrats(c, *m);
    Quit(c, *m);
    Privacy(c, *m);
    return *canvas;
}

}  // namespace menuscene
