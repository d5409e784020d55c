#pragma once
// A subsystem that takes part in the frame loop (physics, input, audio, UI, rendering).
#include "platform/core/FrameProfile.h"

namespace eng {

class Scene;

class EngineModule {
  public:
    virtual ~EngineModule() = default;
    /// One physics step of `dt` game seconds, after the components' FixedUpdate.
    virtual void FixedStep(float /*dt*/) {}
    /// Before Update (input is sampled here).
    virtual void EarlyUpdate() {}
    /// After LateUpdate: draw or collect what is shown.
    virtual void Render() {}
    /// After the end-of-frame destruction.
    virtual void EndOfFrame() {}
    /// Before a scene's objects are destroyed by a load.
    virtual void OnSceneUnloading(Scene&) {}
    /// The system this module's time is counted under when the frame is profiled.
    virtual ProfileGroup profileGroup() const { return ProfileGroup::Engine; }
};

}  // namespace eng
