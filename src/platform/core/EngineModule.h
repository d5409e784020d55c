#pragma once
// A subsystem that takes part in the frame loop (physics, input, audio, UI, rendering).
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
};

}  // namespace eng
