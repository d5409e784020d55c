#pragma once
// Once-per-installation analytics events per screen. An entry's flag lives in the profile
// under "Screen_" + its event name; the first activation of the screen sends the event
// "Screen_" + name.
#include <string>
#include <vector>

enum class ScreenName {
    Splash = 0,
    MianMenu = 1,
    CrocodileSelection = 2,
    ModeSelection = 3,
    LevelSelection = 4,
    GamePlay = 5
};

struct AllScreens {
    ScreenName Screen = ScreenName::Splash;
    std::string EventName;

    int EventStatus() const;
    /// 1 sends the event (when the analytics object exists), logs it, then stores it.
    void SetEventStatus(int value) const;
};

class ScreenEvents {
  public:
    std::vector<AllScreens> AllEventsScreen;

    /// The game's screen-event asset.
    static const ScreenEvents& Shared();

    /// Sends the first entry of `screen` once per installation.
    void SendEvent(ScreenName screen) const;
    /// Clears every entry, so each event is sent again.
    void ResetAllScreen() const;
};
