/*
 * Passes a pulse to the motor callback unless the enabled_ callback refuses it, and counts both
 * outcomes.
 */
#include "platform/packages/Vibration.h"

#include <spdlog/spdlog.h>

#include "platform/core/Application.h"

namespace eng {

namespace {
const char* StyleName(VibrationStyle s) {
    switch (s) {
        case VibrationStyle::Light:
            return "light";
        case VibrationStyle::Medium:
            return "medium";
        case VibrationStyle::Heavy:
            return "heavy";
        default:
            return "default";
    }
}
}  // namespace

Vibration& Vibration::Get() {
    return Of(Application::Current());
}
Vibration& Vibration::Of(Application& app) {
    return app.Global<Vibration>();
}

void Vibration::Vibrate(VibrationStyle style) {
    // With no enabled_ callback set, every pulse is let through.
    if (enabled_ && !enabled_()) {
        ++dropped_;
        return;
    }
    // Counts pulses that passed the check, even when no motor_ is set to play them.
    ++delivered_;
    spdlog::debug("Vibration: {} pulse", StyleName(style));
    if (motor_) motor_(style);
}

}  // namespace eng
