#pragma once
// Everything process-wide: time, clock, random numbers, the scene manager, the engine modules,
// the routine scheduler, and per-application "statics" of the game. One Application is alive
// at a time; tests create a fresh one per test.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/FrameProfile.h"
#include "platform/core/SceneManager.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"

namespace eng {

class Component;
class GameObject;

struct AppConfig {
    bool headless = true;
    uint64_t seed = 1;
    /// Virtual clock step per frame in headless mode (seconds).
    double virtualFrameSeconds = 1.0 / 60.0;
};

class Application {
  public:
    explicit Application(AppConfig cfg = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The live application; only valid while one exists.
    static Application& Current();
    static Application* TryCurrent();

    const AppConfig& config() const { return config_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Clock& clock() { return *clock_; }
    /// The headless clock, or null in a window.
    VirtualClock* virtualClock() { return virtualClock_; }
    Random& random() { return random_; }
    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return *routines_; }

    /// Per-application storage for the game's static fields, created on first use.
    template <class T>
    T& Global() {
        auto& slot = globals_[std::type_index(typeid(T))];
        if (!slot)
            slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        return *static_cast<T*>(slot.get());
    }

    template <class T, class... Args>
    T& AddModule(Args&&... args) {
        auto m = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *m;
        moduleIndex_[std::type_index(typeid(T))] = m.get();
        modules_.push_back(std::move(m));
        return ref;
    }
    /// The module of type T, added on first use (engine modules are default-constructible).
    template <class T>
    T& Module() {
        if (T* m = GetModule<T>()) return *m;
        return AddModule<T>();
    }
    template <class T>
    T* GetModule() const {
        auto it = moduleIndex_.find(std::type_index(typeid(T)));
        return it == moduleIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }

    /// Runs one frame: loads, starts, physics steps, input, Update, routines, LateUpdate,
    /// rendering, end of frame.
    void Frame();
    /// In headless mode: advances the virtual clock by one frame step, then runs Frame().
    void Step();

    void Quit(int exitCode = 0);
    bool quitRequested() const { return quit_; }
    int exitCode() const { return exitCode_; }

    /// Sends the pause / resume moment to every running component.
    void SetPaused(bool paused);

    /// Time per system over the frames run while `profile().enabled`.
    FrameProfile& profile() { return profile_; }

    // --- called by the object model ---
    void BeginConstruction();
    void EndConstruction();
    bool constructing() const { return constructionDepth_ > 0; }
    void NoteCreated(GameObject* go);
    void ActivateComponent(Component& c);  // Awake/OnEnable as due
    void DeactivateComponent(Component& c, bool stopRoutines);
    void RequestDestroy(Object* obj, float delay);
    void DestroyImmediateForUnload(GameObject& go);
    void ProcessDestroys();
    size_t liveBehaviourCount() const;
    /// Enabled behaviours that define OnTriggerStay: without any, stays need not be delivered.
    size_t triggerStayListeners() const { return triggerStayListeners_; }
    /// Counts every time a behaviour that defines OnCollisionEnter starts or stops running.
    uint64_t collisionListenerChanges() const { return collisionListenerChanges_; }
    void NotifySceneUnloading(Scene& s) {
        for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnSceneUnloading(s);
    }

  private:
    void RunStarts();
    void RegisterLive(Component& c);
    void UnregisterLive(Component& c);
    void CompactLive();
    template <class Moment>
    void RunHook(int hook, Moment moment);
    template <class F>
    void Timed(ProfileGroup g, F&& f) {
        if (!profile_.enabled) return f();
        auto t0 = FrameProfile::Clock::now();
        f();
        profile_.Add(g, t0);
    }
    void DestroyObjectNow(GameObject& go);
    void DestroyComponentNow(Component& c);

    AppConfig config_;
    Time time_;
    std::unique_ptr<Clock> clock_;
    VirtualClock* virtualClock_ = nullptr;
    double lastClock_ = 0;
    double fixedAccumulator_ = 0;
    Random random_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::unordered_map<std::type_index, EngineModule*> moduleIndex_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> globals_;

    std::vector<Component*> live_;
    // Running behaviours that define FixedUpdate, Update, LateUpdate, in registration order.
    std::vector<Component*> hookLists_[3];
    FrameProfile profile_;
    size_t triggerStayListeners_ = 0;
    uint64_t collisionListenerChanges_ = 0;
    bool liveHasHoles_ = false;
    std::vector<ObjectId> startQueue_;
    int constructionDepth_ = 0;
    std::vector<ObjectId> constructed_;
    struct PendingDestroy {
        ObjectId id;
        double due;  // game time
    };
    std::vector<PendingDestroy> destroyQueue_;
    bool quit_ = false;
    int exitCode_ = 0;
    bool paused_ = false;
};

}  // namespace eng
