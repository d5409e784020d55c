/*
 * Adds each frame's time to running counters, carries seconds into minutes and minutes into hours,
 * and rewrites the timer text, until stopTimer freezes them all.
 */
#include "gameplay/CounterUp.h"

#include <fmt/format.h>

#include "platform/core/Application.h"

void CounterUp::Update() {
    if (stopTimer) return;
    float dt = eng::Application::Current().time().deltaTime();
    MiliSecondCount += 100 * dt;
    secondsCount += dt;
    timer = fmt::format("{:02}:{:02}", minuteCount, static_cast<int>(secondsCount));
    if (MiliSecondCount > 100) MiliSecondCount = 0;
    if (secondsCount >= 60) {
        secondsCount = 0;
        minuteCount += 1;
    } else if (minuteCount >= 60) {
        minuteCount = 0;
        hourCount += 1;
    }
}
