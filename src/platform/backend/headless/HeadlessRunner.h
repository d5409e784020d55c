#pragma once
// The frame driver without a window: advances the virtual clock one frame step at a time and
// runs frames as fast as the CPU allows, until the application quits, a limit is reached or
// the script ends.
#include <functional>

namespace eng {

class Application;
class ScriptDriver;

struct RunLimits {
    double seconds = -1;  ///< stop after this much (virtual) real time; < 0: no limit
    long frames = -1;     ///< stop after this many frames; < 0: no limit
};

class HeadlessRunner {
  public:
    /// Runs until quit or a limit. With a script, also stops when the script ends; a failed
    /// script gives exit code 1 and its message on the log. `perFrame` runs before each frame
    /// (screenshots, bots). Returns the exit code.
    static int Run(Application& app, const RunLimits& limits, ScriptDriver* script = nullptr,
                   const std::function<void()>& perFrame = {});
    /// True when `limits` say the run is over.
    static bool LimitReached(const Application& app, const RunLimits& limits, long framesRun);
};

}  // namespace eng
