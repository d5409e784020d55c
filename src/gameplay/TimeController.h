#pragma once
// The level timer of mission and destruction levels: counts the level's limit down in game
// time, ticks and pulses during the last 10 seconds, and fails the level when time is up.
// It never counts in free mode.
#include <string>

#include "platform/core/Component.h"

namespace eng {
class AudioSource;
class Text;
}  // namespace eng

class TimeController : public eng::Component {
  public:
    /// The time-up has been handled (per application).
    static bool& isTimeOver();
    /// Freezes the countdown while set; cleared at start.
    static bool& isGamePaused();

    eng::Ref<eng::Text> timecounterText;  ///< the countdown; its parent is the timer panel
    eng::Ref<eng::Text> TimeUptext;
    eng::Ref<eng::AudioSource> timerSound;  ///< ticking of the last 10 s (optional)
    float timeToCompleteLevel = 0;          ///< seconds left
    float LevelTime = 0;
    bool _soundPlayed = false;

    /// Restarts the countdown at 10 s.
    void starton_failtime();
    /// "0" + minutes + ":" + seconds (two digits); e.g. 95 s -> "01:35", 605 s -> "010:05".
    static std::string Display(float secondsLeft);

    void Start() override;
    void Update() override;
    /// A HUD that was hidden (pause, dialogs) silenced the warning: it resumes with it.
    void OnEnable() override;

  private:
    void TimeUp();
    void StartWarning();
    void PlayPulse(bool on);
};
