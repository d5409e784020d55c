// The menu scene played in-process: lock states from the profile, the video unlocks (their
// rewards called as the reward dispatch will), tries, GoToLevelScreen, the quality marks,
// and bad stored values.
#include <gtest/gtest.h>

#include "MenuFixture.h"

#include <map>
#include <string>

#include "gameplay/LevelManger.h"
#include "menus/CharacterSelectionManager.h"
#include "menus/LevelSelecionHandler.h"
#include "menus/MainMenuManager.h"
#include "platform/input/Screen.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/ScrollRect.h"
#include "profile/PrefsManager.h"

namespace {

// --- level lists ------------------------------------------------------------------------------

struct LockCase {
    // The highest open mission level, and the normalised scroll position at which the list must
    // then open.
    int unlocked;
    float scroll;
};

class LevelLocks : public MenuFixture, public ::testing::WithParamInterface<LockCase> {};

// The progress is stored before the menu is loaded, as a player's profile would be. With 4
// unlocked, levels 1 to 4 can be clicked, 4 carries the current mark, 5 the lock, and 6 to 20 the
// try offer. With 20 unlocked there is neither a lock nor a try offer.
TEST_P(LevelLocks, PlayableUpToTheUnlockedLevelThenOneLockedThenTries) {
    const LockCase& c = GetParam();
    PrefsManager::SetLevelLocking(c.unlocked);
    OpenMenu();
    OpenMissions();
    auto* scroll = FindAny("MissionScroll")->GetComponent<eng::ScrollRect>();
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.scroll, 1e-3);
    for (int id = 1; id <= 20; ++id) {
        std::string b = "MissionLevel" + std::to_string(id);
        SCOPED_TRACE(b);
        EXPECT_EQ(Interactable(b), id <= c.unlocked);
        // The markers are fetched with FindAny because most of them should be switched off, and
        // activeSelf then tells which are on.
        EXPECT_EQ(FindAny(b + "Current")->activeSelf(), id == c.unlocked);
        EXPECT_EQ(FindAny(b + "Lock")->activeSelf(), id == c.unlocked + 1);
        EXPECT_EQ(FindAny(b + "Try")->activeSelf(), id > c.unlocked + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, LevelLocks,
                         ::testing::Values(LockCase{1, 0.0f}, LockCase{4, 0.0f}, LockCase{10, 0.5f},
                                           LockCase{20, 1.0f}));

TEST_F(MenuFixture, TheDestructionListReadsItsOwnProgressAndTheVideoOpensItsNextLevel) {
    // The two progress values differ, so a destruction list that read the mission value would put
    // its current mark on level 7 and not on level 2.
    PrefsManager::SetLevelLocking(7);
    PrefsManager::SetDestructionLevelLocking(2);
    OpenMenu();
    Click("PlayButton");
    Click("DestructionModeButton");
    EXPECT_EQ(PrefsManager::GetGameMode(), "DestructionMode");
    EXPECT_TRUE(Visible("DestructionLevel2Current"));
    EXPECT_TRUE(Visible("DestructionLevel3Lock"));
    Click("DestructionLevel3Lock");  // asks for the video ...
    EXPECT_FALSE(Interactable("DestructionLevel3"));
    LevelSelecionHandler::instance()->UnlockLevelonVideo();  // ... which pays here
    Steps(1);
    EXPECT_EQ(PrefsManager::GetDestructionLevelLocking(), 3);
    // The reward must raise only the list whose mode is selected; mission progress stays at 7.
    EXPECT_EQ(PrefsManager::GetLevelLocking(), 7);
    EXPECT_TRUE(Interactable("DestructionLevel3"));
    EXPECT_FALSE(Visible("DestructionLevel3Lock"));
}

TEST_F(MenuFixture, ThirdTrackStoresTheTrackShowsNoListAndButtonsCompareAgainstItsKey) {
    PrefsManager::SetLevelLocking(9);
    OpenMenu();
    Click("PlayButton");
    LevelSelecionHandler::instance()->ModeSelected(2);
    Steps(1);
    EXPECT_EQ(PrefsManager::GetLevelMode(), 2);
    EXPECT_FALSE(Visible("MissionLevel1"));
    EXPECT_FALSE(Visible("DestructionLevel1"));
    // Level buttons activated now read "UNLOCKLEVELDESERT" (1), not "UNLOCKLEVEL" (9).
    FindAny("MissionLevels")->SetActive(true);
    Steps(1);
    // With 1 in the key that is read, level 1 opens and level 2 stays shut. Had the buttons still
    // read the mission value of 9, both would be open.
    EXPECT_TRUE(Interactable("MissionLevel1"));
    EXPECT_FALSE(Interactable("MissionLevel2"));
}

TEST_F(MenuFixture, TheOneBeyondTheLastLevelCannotBeUnlockedByVideo) {
    PrefsManager::SetLevelLocking(20);
    PrefsManager::SetGameMode("challange");
    OpenMenu();
    OpenMissions();
    // Calls the reward directly, since no level after 20 has a lock to click. The count must stay
    // at 20 and not move on to 21.
    LevelSelecionHandler::instance()->UnlockLevelonVideo();
    EXPECT_EQ(PrefsManager::GetLevelLocking(), 20);
}

TEST_F(MenuFixture, ATryVideoOpensTheLevelForOnePlayWithoutUnlockingIt) {
    PrefsManager::SetLevelLocking(3);
    OpenMenu();
    OpenMissions();
    // With 3 unlocked, level 4 has the lock and level 7 lies in the range that offers a try.
    Click("MissionLevel7Try");
    LevelSelecionHandler::instance()->UnlockTempLevelOnVideo();
    Steps(1);
    // The loan consists of the current level and the TempLevel flag. The stored progress stays at
    // 3, so level 7 is still locked in the list afterwards.
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 7);
    EXPECT_TRUE(LevelManger::TempLevel());
    EXPECT_EQ(PrefsManager::GetLevelLocking(), 3);
    EXPECT_TRUE(Visible("CrocPlayButton"));
}

// --- modes ------------------------------------------------------------------------------------

struct ModeCase {
    // Mission progress in the profile, the first of the two ways to open a mode.
    int unlocked;
    int freeModeVideo;  // "FreeModeunlock"
    bool freeModeOpen, coinsModeOpen;
};

class ModeLocks : public MenuFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeLocks, FreeAndCoinsModeOpenWithProgressOrVideo) {
    const ModeCase& c = GetParam();
    PrefsManager::SetLevelLocking(c.unlocked);
    PrefsManager::SetFreeModeStatus(c.freeModeVideo);
    OpenMenu();
    Click("PlayButton");
    EXPECT_EQ(Visible("FreeModeLock"), !c.freeModeOpen);
    Click("CoinsModeButton");
    EXPECT_EQ(Visible("ErrorOnModePanel"), !c.coinsModeOpen);
    // An open coins mode leads on to the crocodile screen. That screen offers play or unlock
    // depending on the crocodile, so either button proves that it was reached.
    EXPECT_EQ(Visible("CrocPlayButton") || Visible("UnlockButton"), c.coinsModeOpen);
    EXPECT_EQ(PrefsManager::GetCoinMode(), c.coinsModeOpen ? 1 : 0);
}

// Read as steps: at progress 2 both modes are shut, and the stored video flag opens coins mode but
// not free mode. Progress 3 opens coins mode without a video, and progress 6 opens free mode as
// well.
INSTANTIATE_TEST_SUITE_P(Profiles, ModeLocks,
                         ::testing::Values(ModeCase{2, 0, false, false},
                                           ModeCase{2, 1, false, true}, ModeCase{3, 0, false, true},
                                           ModeCase{6, 0, true, true}));

TEST_F(MenuFixture, VideoUnlocksOfFreeModeAndTheCoinsEntry) {
    OpenMenu();
    Click("PlayButton");
    Click("FreeModeUnlockButton");
    // Two rewards with similar names do different jobs. This one removes the free mode lock but
    // leaves the coins entry shut, so the next click still brings up the error panel.
    LevelSelecionHandler::instance()->UnlockFreeModeAfterVideo();
    Steps(1);
    EXPECT_FALSE(Visible("FreeModeLock"));
    EXPECT_EQ(LevelSelecionHandler::freeModeUnlocked(), 1);
    Click("CoinsModeButton");
    Click("ErrorOnModeVideoButton");
    // This one opens the coins entry: it closes the panel, and the next click on the button goes
    // through to the crocodile screen.
    LevelSelecionHandler::instance()->unlockFreeModeOnVideo();
    Steps(1);
    EXPECT_FALSE(Visible("ErrorOnModePanel"));
    Click("CoinsModeButton");
    // The coins entry stores "free" as its game mode.
    EXPECT_EQ(PrefsManager::GetGameMode(), "free");
    EXPECT_TRUE(Visible("CrocPlayButton"));
}

// --- crocodiles -------------------------------------------------------------------------------

TEST_F(MenuFixture, BuyingNeedsThePriceExactlyOrMore) {
    // Both rounds share one Application, so their order matters. 1499 comes first and must buy
    // nothing, which leaves crocodile 1 locked for the round with 1500; the other way round it
    // would already be owned.
    for (int coins : {1499, 1500}) {
        SCOPED_TRACE(coins);
        PrefsManager::SetCoinsValue(coins);
        OpenMenu();
        OpenMissions();
        Click("MissionLevel1");
        Click("CrocButton1");
        Click("UnlockButton");
        bool enough = coins >= 1500;
        EXPECT_EQ(Visible("NotCashPanel"), !enough);
        EXPECT_EQ(PrefsManager::GetPlayerState(1), enough ? 1 : 0);
        // The price of 1500 is taken from the balance, leaving 0, while a refused purchase leaves
        // all 1499 coins.
        EXPECT_EQ(PrefsManager::GetCoinsValue(), enough ? 0 : coins);
        EXPECT_EQ(Visible("CrocPlayButton"), enough);
    }
}

TEST_F(MenuFixture, TheVideoCountUnlocksOnItsLastVideo) {
    // Crocodile 4 is unlocked by 3 videos.
    PrefsManager::SetVideosCountToUnlockCharacter(4, 1);
    OpenMenu();
    OpenMissions();
    Click("MissionLevel1");
    Click("CrocButton4");
    // One of the three videos is already counted in the profile, so two are left.
    EXPECT_EQ(Text("VideoCountText"), "Watch 2 Videos To Unlock");
    EXPECT_FALSE(Visible("TryButton"));
    auto* sel = CharacterSelectionManager::instance();
    // Stands for the reward of one watched video and counts for the crocodile selected on the
    // screen, here number 4. The count goes from 1 to 2, which is not enough to unlock it.
    sel->CheckCharacterCountAfterVideo();
    Steps(1);
    EXPECT_EQ(Text("VideoCountText"), "Watch 1 Videos To Unlock");
    EXPECT_EQ(PrefsManager::GetPlayerState(4), 0);
    // The third video completes the count: the crocodile is owned, it is recorded as the last
    // unlock, and its lock disappears from the list.
    sel->CheckCharacterCountAfterVideo();
    Steps(1);
    EXPECT_EQ(PrefsManager::GetPlayerState(4), 1);
    EXPECT_EQ(PrefsManager::GetLastJeepUnlock(), 4);
    EXPECT_TRUE(Visible("CrocPlayButton"));
    EXPECT_FALSE(Visible("CrocButton4Lock"));
}

TEST_F(MenuFixture, ATryLendsTheCrocodileForOneSessionOnly) {
    OpenMenu();
    OpenMissions();
    Click("MissionLevel1");
    Click("CrocButton5");
    EXPECT_TRUE(Visible("TryButton"));
    Click("TryButton");
    // The reward of the try video. It records the loan as a flag and a crocodile number, while the
    // player state stays 0, so the crocodile is not owned.
    CharacterSelectionManager::instance()->TryAnimal();
    Steps(1);
    EXPECT_TRUE(Visible("UnlockPanel"));
    EXPECT_EQ(PrefsManager::GetTryAnimal(), 1);
    EXPECT_EQ(PrefsManager::GetTryAnimalNo(), 5);
    EXPECT_EQ(PrefsManager::GetPlayerState(5), 0);
    // Showing it again still offers play while the loan lasts ...
    Click("UnlockPlayButton");
    OpenMenu();
    OpenMissions();
    Click("MissionLevel1");
    Click("CrocButton5");
    EXPECT_TRUE(Visible("CrocPlayButton"));
    // ... and the play scene ends the loan when its session starts.
    PrefsManager::SetTryAnimal(0);
    // Selecting another crocodile and coming back makes the screen judge number 5 again, now that
    // the loan flag is cleared.
    Click("CrocButton4");
    Click("CrocButton5");
    EXPECT_FALSE(Visible("CrocPlayButton"));
    EXPECT_TRUE(Visible("UnlockButton"));
}

TEST_F(MenuFixture, NextAndBackStopAtTheEndsAndALockedSelectionFallsBackToTheLastUnlock) {
    // Crocodile 5 is selected but not owned, while 2 is, so opening the screen must move the
    // stored selection to 2.
    PrefsManager::SetSelectedPlayerValue(5);
    PrefsManager::SetPlayerState(2, 1);
    OpenMenu();
    OpenMissions();
    Click("MissionLevel1");
    EXPECT_EQ(Text("CrocNameText"), "Saltwater");
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), 2);
    Click("CrocButton0");
    // Going back from crocodile 0 must stay there and not wrap round to 13.
    Click("PrevCrocButton");
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), 0);
    // Thirteen clicks lead from 0 to 13, and the fourteenth must change nothing.
    for (int i = 0; i < 14; ++i) Click("NextCrocButton");
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), 13);
    EXPECT_EQ(Text("CrocNameText"), "Crystal Ghost");
}

// --- main menu --------------------------------------------------------------------------------

TEST_F(MenuFixture, GoToLevelScreenOpensTheListOfTheTrackJustPlayed) {
    PrefsManager::SetFirstTimeGame(1);
    PrefsManager::SetLevelMode(0);
    PrefsManager::SetLevelLocking(3);
    // The flag is set through the reference the function returns and has to be set before the
    // scene loads. The menu clears it while opening, so one request opens the level list once.
    MainMenuManager::GoToLevelScreen() = true;
    OpenMenu();
    EXPECT_FALSE(MainMenuManager::GoToLevelScreen());
    EXPECT_FALSE(Visible("PlayButton"));
    EXPECT_TRUE(Visible("MissionLevel3Current"));
    EXPECT_TRUE(Interactable("MissionLevel3"));
    EXPECT_FALSE(Visible("DailyCalendar"));  // the level list, not the calendar, is in front
}

TEST_F(MenuFixture, FirstStartShowsPrivacyOnceAndNoCalendar) {
    // The scene is loaded by hand because OpenMenu would first mark the privacy policy as accepted
    // and the first start as past.
    app.scenes().LoadSceneNow(app.scenes().BuildIndexOf("MenuScene"));
    Steps(3);
    EXPECT_TRUE(Visible("PrivacyDialog"));
    EXPECT_FALSE(Visible("DailyCalendar"));
    Click("AcceptPolicyButton");
    EXPECT_FALSE(Visible("DailyRewardButton"));  // nor a way to it before the first play
    // Stands in for the first play. The second load must then bring the calendar, while the
    // accepted dialog stays away.
    PrefsManager::SetFirstTimeGame(1);
    app.scenes().LoadSceneNow(app.scenes().BuildIndexOf("MenuScene"));
    Steps(3);
    EXPECT_FALSE(Visible("PrivacyDialog"));
    EXPECT_TRUE(Visible("DailyCalendar"));
}

// The quality number handed to the menu, and the marks that must show afterwards.
struct QualityCase {
    int value;
    bool low, medium, high;
};

class QualityMarks : public MenuFixture, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(QualityMarks, MarkTheChoiceStoreItAndSetTheRenderersLevel) {
    const QualityCase& c = GetParam();
    OpenMenu();
    Click("SettingsButton");
    MainMenuManager::instance()->SetGraphicQuality(c.value);
    Steps(1);
    EXPECT_EQ(Visible("QualityLowMark"), c.low);
    EXPECT_EQ(Visible("QualityMediumMark"), c.medium);
    EXPECT_EQ(Visible("QualityHighMark"), c.high);
    // The same number must reach both the profile and the renderer, whichever mark is shown.
    EXPECT_EQ(PrefsManager::GetGameQuality(), c.value);
    EXPECT_EQ(eng::QualitySettings::GetQualityLevel(), c.value);
}

// A fresh profile starts on 6 (high); 2 is stored and applied but keeps the marks.
INSTANTIATE_TEST_SUITE_P(Values, QualityMarks,
                         ::testing::Values(QualityCase{1, true, false, false},
                                           QualityCase{3, false, true, false},
                                           QualityCase{6, false, false, true},
                                           QualityCase{2, false, false, true}));

TEST_F(MenuFixture, LowAndHighQualityReallyDifferForTheRenderer) {
    OpenMenu();
    Click("SettingsButton");
    Click("QualityLow");
    // Held as a copy, so the low settings can still be compared after the switch to high.
    eng::QualityLevel low = eng::QualitySettings::current();
    Click("QualityHigh");
    eng::QualityLevel high = eng::QualitySettings::current();
    EXPECT_EQ(low.shadows, eng::ShadowQuality::Disable);
    EXPECT_NE(high.shadows, eng::ShadowQuality::Disable);
    EXPECT_LT(low.lodBias, high.lodBias);
    EXPECT_TRUE(high.perPixelLighting);
    EXPECT_FALSE(low.perPixelLighting);
}

// In a desktop window the settings go row after row down the window, the fullscreen row
// under the quality buttons like the rest, with no empty band between two rows.
TEST_F(MenuFixture, SettingsRowsFollowOneAnotherDownTheWindow) {
    // Set before the menu loads, so that the settings panel is built for a desktop window.
    eng::Screen::SetDesktopWindow(true);
    OpenMenu();
    Click("SettingsButton");
    std::map<std::string, eng::Rect> at;
    // Takes all rectangles at one moment. If a name occurs twice, emplace keeps the first.
    for (const eng::WidgetInfo& w : eng::VisibleWidgets(app)) at.emplace(w.name, w.rect);
    // Put back before the checks, because a failing ASSERT leaves the test at once and the setting
    // would then carry over into later tests of the same process.
    eng::Screen::SetDesktopWindow(false);
    // In the order expected from top to bottom. The last name is the window round the rows, not a
    // row.
    const char* rows[] = {"SettingsPanelTitle", "SoundToggle", "VibrationToggle",
                          "QualityLabel",       "QualityLow",  "FullscreenToggle",
                          "SettingsPanelWindow"};
    // Checked first because operator[] on the map would add an empty rectangle for a missing name,
    // and the comparisons below would then measure that.
    for (const char* row : rows) ASSERT_TRUE(at.count(row)) << row << " not shown";
    const float rowHeight = at["QualityLow"].height;
    // Runs from the second name to the last row, comparing each with the one above; i + 1 keeps
    // the window out.
    for (size_t i = 1; i + 1 < std::size(rows); ++i) {
        const eng::Rect& above = at[rows[i - 1]];
        const eng::Rect& row = at[rows[i]];
        // (Screen y grows upwards.)
        EXPECT_LT(row.center().y, above.center().y) << rows[i] << " is not under " << rows[i - 1];
        // The gap runs from the lower edge of the upper row to the top of this one. With a row
        // height of 40 it must be under 28, so edges at 300 and 280 pass with a gap of 20.
        EXPECT_LT(above.y - row.yMax(), 0.7f * rowHeight) << "a gap above " << rows[i];
    }
    const eng::Rect& window = at["SettingsPanelWindow"];
    // The last row has no neighbour below, so its distance to the lower edge of the window is
    // measured, with a full row height as the limit.
    EXPECT_LT(at["FullscreenToggle"].y - window.y, rowHeight) << "a gap at the bottom";
}

TEST_F(MenuFixture, SoundAndVibrationTogglesStoreAndApply) {
    OpenMenu();
    Click("SettingsButton");
    // Both toggles are on in a fresh profile, so one click on each switches it off.
    Click("SoundToggle");
    EXPECT_EQ(PrefsManager::GetSound(), 0.0f);
    Click("VibrationToggle");
    EXPECT_EQ(PrefsManager::GetVibration(), 0);
    Click("SettingsBackButton");
    OpenMenu();  // the next start shows and applies what was stored
    Click("SettingsButton");
    EXPECT_FALSE(Visible("SoundToggleCheck"));
    EXPECT_FALSE(Visible("VibrationToggleCheck"));
}

TEST_F(MenuFixture, BadStoredValuesAreClampedAndUnlockNothing) {
    // These are stored before the menu loads, and the same getters are read afterwards, so the
    // checks show that opening the menu repairs the profile itself and not just what is displayed.
    PrefsManager::SetSelectedPlayerValue(99);
    PrefsManager::SetCurrentLevel(25);
    PrefsManager::SetLevelLocking(40);
    PrefsManager::SetCoinsValue(-50);
    PrefsManager::SetPlayerState(5, 7);
    PrefsManager::SetLastJeepUnlock(-3);
    OpenMenu();
    // A selection past the end becomes the last crocodile: 99 turns into 13.
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), 13);
    // A level with no list entry plays level 1; an unlock past the end opens every level.
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 1);
    EXPECT_EQ(PrefsManager::GetLevelLocking(), 21);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
    // A state of 7 must not pass for owned; it is reset to 0, like the negative coins and the
    // negative last unlock.
    EXPECT_EQ(PrefsManager::GetPlayerState(5), 0);
    EXPECT_EQ(PrefsManager::GetLastJeepUnlock(), 0);
    OpenMissions();
    Click("MissionLevel20");  // the list is scrolled to its end
    // Crocodile 13 is locked: the screen falls back to crocodile 0.
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), 0);
    // The repaired state has to show on the screen too: crocodile 5 is offered for unlocking.
    Click("CrocButton5");
    EXPECT_TRUE(Visible("UnlockButton"));
}

}  // namespace
