/*
 * Keeps one stored flag per screen and sends the screen's event when that flag is not yet 1.
 * SendEvent finds the entry, reads its flag and sets it, and setting it to 1 is what sends the
 * event. The flag and the event share the name built by Key.
 */
#include "ads/ScreenEvents.h"

#include <spdlog/spdlog.h>

#include "ads/firebasecall.h"
#include "platform/store/PlayerPrefs.h"

namespace {

std::string Key(const std::string& eventName) {
    return "Screen_" + eventName;
}

}  // namespace

int AllScreens::EventStatus() const {
    return eng::PlayerPrefs::GetInt(Key(EventName), 0);
}

void AllScreens::SetEventStatus(int value) const {
    if (value == 1) {
        if (firebasecall::Instance()) firebasecall::Event(Key(EventName));
        spdlog::info("FIREBASE : {}", Key(EventName));
    }
    eng::PlayerPrefs::SetInt(Key(EventName), value);
}

const ScreenEvents& ScreenEvents::Shared() {
    // Built on the first call and kept until exit, so pointers to it, as SendScreenEvent holds,
    // stay valid.
    static const ScreenEvents events{{
        {ScreenName::Splash, "Splash"},
        {ScreenName::MianMenu, "MainMenu"},
        {ScreenName::CrocodileSelection, "CrocodileSelection"},
        {ScreenName::ModeSelection, "ModeSelection"},
        {ScreenName::LevelSelection, "LevelSelection"},
        {ScreenName::GamePlay, "GamePlay"},
    }};
    return events;
}

void ScreenEvents::SendEvent(ScreenName screen) const {
    for (const AllScreens& s : AllEventsScreen) {
        if (s.Screen != screen) continue;
        if (s.EventStatus() != 1) s.SetEventStatus(1);
        return;  // later entries of the same screen are not looked at
    }
}

void ScreenEvents::ResetAllScreen() const {
    // Writing 0 only stores the flag; no event goes out.
    for (const AllScreens& s : AllEventsScreen) s.SetEventStatus(0);
}
