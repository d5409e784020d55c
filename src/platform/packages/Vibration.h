#pragma once
// The vibration package: haptic requests of the application, counted (delivered or dropped)
// and logged; an "enabled" predicate set by the game (its vibration setting) decides whether
// a request goes through, and a motor set by the backend (a gamepad's rumble) plays the ones
// that do.
#include <functional>

namespace eng {

class Application;

enum class VibrationStyle { Default, Light, Medium, Heavy };

class Vibration {
  public:
    /// The current application's vibration service.
    static Vibration& Get();
    static Vibration& Of(Application& app);

    /// Asks for one pulse; dropped (and counted as such) when the predicate says no.
    void Vibrate(VibrationStyle style = VibrationStyle::Default);
    /// `enabled` is asked on every request; an empty function means always enabled.
    void SetEnabledPredicate(std::function<bool()> enabled) { enabled_ = std::move(enabled); }
    /// Plays each delivered request; empty: none (the requests are only counted).
    void SetMotor(std::function<void(VibrationStyle)> motor) { motor_ = std::move(motor); }

    int requestCount() const { return delivered_ + dropped_; }
    int deliveredCount() const { return delivered_; }
    int droppedCount() const { return dropped_; }

  private:
    std::function<bool()> enabled_;
    std::function<void(VibrationStyle)> motor_;
    int delivered_ = 0;
    int dropped_ = 0;
};

}  // namespace eng
