/*
 * Update takes a toggle request, picks a phase from the current time scale, and StepChange moves
 * the scale until the phase ends. SetScale writes the time scale and the physics step together.
 */
#include "platform/packages/SlowMotion.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/input/Input.h"

namespace eng {

namespace {
// Accumulated float steps land a hair off the target; this absorbs it.
constexpr float kScaleEpsilon = 1e-4f;
}  // namespace

bool SlowMotion::ToggleRequested() {
    bool r = requested_;
    // Cleared before the button is read, so a request and a press in the same frame make one
    // toggle.
    requested_ = false;
    if (!toggleButton.empty() && Input::Get().GetButtonDown(toggleButton)) r = true;
    return r;
}

void SlowMotion::Update() {
    Time& t = App().time();
    if (t.timeScale == 0) return;  // paused: keep the request and the change for later
    if (ToggleRequested()) {
        Phase next = t.timeScale == 1.0f ? Phase::SlowingDown : Phase::Restoring;
        // A toggle while slowing turns the change round from the scale reached; one while
        // restoring is ignored.
        if (next != phase_) Begin(next);
    }
    StepChange(t.unscaledDeltaTime);
}

void SlowMotion::Begin(Phase p) {
    phase_ = p;
    App().time().fixedDeltaTime = baseFixedDeltaTime * App().time().timeScale;
    OnChangeStarted(p);
}

void SlowMotion::StepChange(float realDelta) {
    if (phase_ == Phase::Idle) return;
    // Without a duration the rate exceeds the whole range, so the change completes in one step.
    float rate = changeDuration > 0 ? realDelta / changeDuration : 100.0f;
    float s = App().time().timeScale;
    Phase done = phase_;
    if (phase_ == Phase::SlowingDown) {
        s = std::clamp(s - rate, 0.0f, 100.0f);
        if (s > targetTimeScale + kScaleEpsilon) return SetScale(s);
        SetScale(targetTimeScale);
    } else {
        s += rate;
        if (s < 1.0f - kScaleEpsilon) return SetScale(s);
        // Must be exactly 1, because Update compares with 1.0f to choose the next direction.
        SetScale(1.0f);
    }
    // Idle is set before the hook runs, so an override sees the change as over; `done` keeps which
    // one it was.
    phase_ = Phase::Idle;
    OnChangeFinished(done);
}

void SlowMotion::SetScale(float s) {
    Time& t = App().time();
    t.timeScale = s;
    // The floor keeps the physics step above zero: with a base of 0.02 it never goes below 0.0002.
    t.fixedDeltaTime = baseFixedDeltaTime * std::max(s, 0.01f);
}

}  // namespace eng
