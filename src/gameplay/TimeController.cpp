/*
 * Counts a level's time limit down and turns it into on-screen text, a warning and a level
 * failure. Start takes the limit from the current level's intro, or switches the component off in
 * free mode; after that Update drives the rest. The paused and time-over flags live in
 * per-application storage rather than in the component, so Start has to clear them for each level.
 */
#include "gameplay/TimeController.h"

#include <cmath>

#include "gameplay/GameModes.h"
#include "gameplay/LevelIntro.h"
#include "gameplay/LevelManger.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/ui/Text.h"
#include "session/UIManagerObject.h"

namespace {

struct Statics {
    bool isTimeOver = false;
    bool isGamePaused = false;
};

Statics& State() {
    return eng::Application::Current().Global<Statics>();
}

}  // namespace

bool& TimeController::isTimeOver() {
    return State().isTimeOver;
}

bool& TimeController::isGamePaused() {
    return State().isGamePaused;
}

void TimeController::Start() {
    isTimeOver() = false;
    isGamePaused() = false;
    if (gamemode::IsFree()) {
        if (eng::Text* t = timecounterText.Get())
            if (eng::GameObject* panel = t->gameObject().parentObject()) panel->SetActive(false);
        SetEnabled(false);
        return;
    }
    LevelManger* lm = LevelManger::instance();
    LevelIntro* intro = lm ? lm->CurrentLevelIntro.Get() : nullptr;
    // Without a level manager or an intro the limit is 0, so time runs out on the first unpaused
    // frame that takes time off.
    LevelTime = intro ? intro->LevelTime : 0;
    timeToCompleteLevel = LevelTime;
}

// Both parts are cut, not rounded: 9.9 s shows as "00:09", and a remainder just below zero, such
// as -0.02, still shows as "00:00".
std::string TimeController::Display(float t) {
    int minutes = static_cast<int>(std::fabs(t / 60.0f));
    int seconds = static_cast<int>(std::fmod(t, 60.0f));
    return "0" + std::to_string(minutes) + ":" + (seconds < 10 ? "0" : "") +
           std::to_string(seconds);
}

void TimeController::Update() {
    std::string shown = Display(timeToCompleteLevel);
    // The test lets the value drop below zero once and then stops subtracting, so it rests just
    // under zero.
    if (timeToCompleteLevel >= 0 && !isGamePaused())
        timeToCompleteLevel -= eng::Application::Current().time().deltaTime();
    // Time-up comes before the warning check and sets isTimeOver, which keeps it from repeating
    // and keeps the warning from starting in the same frame.
    if (timeToCompleteLevel < 0 && !isTimeOver()) TimeUp();
    if (timeToCompleteLevel < 10 && !_soundPlayed && timerSound && !isTimeOver()) StartWarning();
    if (eng::Text* t = timecounterText.Get()) t->SetText(shown);
}

void TimeController::OnEnable() {
    if (_soundPlayed && !isTimeOver() && timerSound) StartWarning();
}

void TimeController::TimeUp() {
    if (eng::Text* t = TimeUptext.Get()) {
        t->gameObject().SetActive(true);
        t->SetText("Time's Up You Are Late ");
    }
    if (UIManagerObject* ui = UIManagerObject::instance())
        ui->ShowLevelFailAfter(2, "Oh no Time up !");
    isTimeOver() = true;
    // The pulse is stopped only along with the sound, since a warning starts only when there is a
    // timerSound.
    if (eng::AudioSource* sound = timerSound.Get()) {
        sound->Stop();
        PlayPulse(false);
    }
}

void TimeController::StartWarning() {
    _soundPlayed = true;
    if (eng::AudioSource* sound = timerSound.Get()) sound->Play();
    PlayPulse(true);
}

void TimeController::PlayPulse(bool on) {
    eng::Text* t = timecounterText.Get();
    auto* anim = t ? t->GetComponent<eng::Animation>() : nullptr;
    if (!anim) return;
    if (on)
        anim->Play();
    else
        anim->Stop();
}

void TimeController::starton_failtime() {
    timeToCompleteLevel = 10;
    isTimeOver() = false;
    isGamePaused() = false;
}
