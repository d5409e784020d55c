#pragma once
// Stopwatch on the crocodile: the time spent in the level, shown by the level-complete
// panel as two-digit minutes and seconds.
#include <string>

#include "platform/core/Component.h"

class CounterUp : public eng::Component {
  public:
    float MiliSecondCount = 0;  ///< hundredths of a second, 0..100
    float secondsCount = 0;     ///< seconds within the minute
    int minuteCount = 0;
    int hourCount = 0;
    bool stopTimer = false;  ///< set at the finish line
    std::string timer;       ///< "MM:SS"

    void Update() override;
};
