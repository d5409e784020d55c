#pragma once
// Frame timing as the game reads it. All values in seconds.
namespace eng {

struct Time {
    float timeScale = 1.0f;                ///< 0 stops game time; real time runs on
    float fixedDeltaTime = 0.02f;          ///< game seconds per physics step
    float maximumDeltaTime = 1.0f / 3.0f;  ///< cap of one frame's real time
    int targetFrameRate = -1;              ///< -1: as fast as vsync allows

    float unscaledDeltaTime = 0;  ///< real time of this frame (capped)
    double unscaledTime = 0;      ///< sum of unscaledDeltaTime
    double time = 0;              ///< game time since start
    double fixedTime = 0;         ///< game time of the last physics step
    double realtimeSinceStartup = 0;
    long frameCount = 0;
    bool inFixedStep = false;

    /// Game time of this frame, or the physics step while inside FixedUpdate.
    float deltaTime() const { return inFixedStep ? fixedDeltaTime : frameDelta_; }
    float scaledFrameDelta() const { return frameDelta_; }

  private:
    friend class Application;
    float frameDelta_ = 0;
};

}  // namespace eng
