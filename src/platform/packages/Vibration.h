#pragma once
// The vibration package: haptic requests of the application. There is no motor here, so a
// request is counted (delivered or dropped) and logged; an "enabled" predicate set by the game
// (its vibration setting) decides whether a request goes through.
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

    int requestCount() const { return delivered_ + dropped_; }
    int deliveredCount() const { return delivered_; }
    int droppedCount() const { return dropped_; }

  private:
    std::function<bool()> enabled_;
    int delivered_ = 0;
    int dropped_ = 0;
};

}  // namespace eng
