/*
 * Runs the frame loop and the life cycle of components. New objects are gathered between
 * BeginConstruction and EndConstruction, then ActivateComponent gives them Awake and OnEnable,
 * enters them in live_ and the hook lists, and queues Start for the next RunStarts. Frame updates
 * the time, then runs starts, fixed steps, updates, routines and rendering, and ends with
 * destruction. Leaving components become null slots, which CompactLive removes at the end of the
 * frame, so loops over these lists go by index and skip nulls. Queues hold ids rather than
 * pointers because an object may be gone by the time its turn comes.
 */
#include "platform/core/Application.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cassert>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"

static_assert(eng::Component::kHookCount == 3, "Application::hookLists_ holds one list per moment");

namespace eng {

Application::Application(AppConfig cfg) : config_(cfg), random_(cfg.seed) {
    if (detail::currentApp) spdlog::error("a second Application was created while one is alive");
    detail::currentApp = this;
    if (config_.headless) {
        auto vc = std::make_unique<VirtualClock>();
        virtualClock_ = vc.get();
        clock_ = std::move(vc);
    } else {
        clock_ = std::make_unique<SteadyClock>();
    }
    // The first frame's delta is measured from here, so time already on the clock does not count
    // as a long first frame.
    lastClock_ = clock_->Now();
    routines_ = std::make_unique<RoutineScheduler>(time_);
    scenes_ = std::make_unique<SceneManager>(*this);
}

// The order matters: unloading calls OnDisable and OnDestroy, which may still use modules and
// globals, and DeactivateComponent needs the routine scheduler. All three therefore go after the
// scenes.
Application::~Application() {
    scenes_->UnloadAll();
    ProcessDestroys();
    // Modules may hold handles into scenes: drop them after the objects are gone, in reverse.
    while (!modules_.empty()) modules_.pop_back();
    moduleIndex_.clear();
    routines_.reset();
    globals_.clear();
    // Cleared only when it still points here, so an application created later stays the current
    // one.
    if (detail::currentApp == this) detail::currentApp = nullptr;
}

Application& Application::Current() {
    assert(detail::currentApp && "no Application is alive");
    return *detail::currentApp;
}
Application* Application::TryCurrent() {
    return detail::currentApp;
}

void Application::Quit(int code) {
    quit_ = true;
    exitCode_ = code;
}

// ---- frame loop -------------------------------------------------------------------------

void Application::Step() {
    // Without a virtual clock this is the same as Frame.
    if (virtualClock_) virtualClock_->Advance(config_.virtualFrameSeconds);
    Frame();
}

void Application::Frame() {
    const auto frameStart = FrameProfile::Clock::now();
    double now = clock_->Now();
    double real = std::max(0.0, now - lastClock_);
    lastClock_ = now;
    // Long stalls are cut to maximumDeltaTime: with a maximum of 0.1, a 2 s hitch moves game time
    // by only 0.1 s at normal scale. realtimeSinceStartup below takes the clock as it is.
    time_.unscaledDeltaTime = static_cast<float>(std::min<double>(real, time_.maximumDeltaTime));
    time_.unscaledTime += time_.unscaledDeltaTime;
    time_.realtimeSinceStartup = now;
    // A negative timeScale counts as 0, so game time can stand still but never run backwards.
    time_.frameDelta_ = time_.unscaledDeltaTime * std::max(0.0f, time_.timeScale);
    time_.time += time_.frameDelta_;
    ++time_.frameCount;

    Timed(ProfileGroup::Engine, [&] { scenes_->ProcessLoads(); });
    Timed(ProfileGroup::Scripts, [&] { RunStarts(); });

    // Fixed steps: as many physics steps as the frame's game time holds.
    fixedAccumulator_ += time_.frameDelta_;
    // The lower bound keeps a zero or negative fixedDeltaTime from making the loop below spin
    // without using up any time.
    const double step = std::max(1e-5f, time_.fixedDeltaTime);
    int guard = 0;
    // The remainder carries over. With steps of 0.02 and frames of 0.0167, the first frame runs no
    // step, the second reaches 0.0333, runs one and keeps 0.0133. The tiny 1e-9 lets a sum that
    // rounding left just short of a step still count as one.
    while (fixedAccumulator_ + 1e-9 >= step && guard++ < 100) {
        fixedAccumulator_ -= step;
        time_.fixedTime += step;
        time_.inFixedStep = true;
        RunHook(Component::kFixedUpdateHook, [](Component& c) { c.FixedUpdate(); });
        // By index: a module may be added lazily while the others run.
        for (size_t i = 0; i < modules_.size(); ++i)
            Timed(modules_[i]->profileGroup(),
                  [&] { modules_[i]->FixedStep(static_cast<float>(step)); });
        time_.inFixedStep = false;
    }
    // After 100 steps in one frame the backlog is dropped, so slow physics cannot pile up ever
    // more steps for later frames.
    if (guard >= 100) fixedAccumulator_ = 0;

    for (size_t i = 0; i < modules_.size(); ++i)
        Timed(modules_[i]->profileGroup(), [&] { modules_[i]->EarlyUpdate(); });
    RunHook(Component::kUpdateHook, [](Component& c) { c.Update(); });
    Timed(ProfileGroup::Scripts, [&] {
        routines_->RunFrame();
        routines_->RunInvokes();
    });
    RunHook(Component::kLateUpdateHook, [](Component& c) { c.LateUpdate(); });
    for (size_t i = 0; i < modules_.size(); ++i)
        Timed(modules_[i]->profileGroup(), [&] { modules_[i]->Render(); });
    Timed(ProfileGroup::Scripts, [&] { routines_->RunEndOfFrame(); });
    // Destruction waits until after rendering, so something destroyed in Update still exists for
    // the rest of that frame. Compaction must stay outside the hook loops: shifting slots while
    // RunHook walks them would make it skip components.
    Timed(ProfileGroup::Engine, [&] {
        ProcessDestroys();
        routines_->Collect();
        CompactLive();
    });
    for (size_t i = 0; i < modules_.size(); ++i)
        Timed(modules_[i]->profileGroup(), [&] { modules_[i]->EndOfFrame(); });
    if (profile_.enabled) {
        profile_.frameSeconds +=
            std::chrono::duration<double>(FrameProfile::Clock::now() - frameStart).count();
        ++profile_.frames;
    }
}

// One moment on every running behaviour that defines it, over a snapshot of the count: what
// is enabled meanwhile runs from the next frame, what is disabled is skipped.
// The moment is a lambda, not a member pointer, so that each list makes plain virtual calls.
template <class Moment>
void Application::RunHook(int hook, Moment moment) {
    std::vector<Component*>& list = hookLists_[hook];
    const size_t n = list.size();
    if (!profile_.enabled) {
        // The slot is read afresh each time because an earlier component may have disabled this
        // one and left a null.
        for (size_t i = 0; i < n; ++i)
            if (Component* c = list[i]) moment(*c);
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c) continue;
        auto t0 = FrameProfile::Clock::now();
        moment(*c);
        // The moment may have destroyed the component: read its group from the list again.
        if (Component* still = list[i]) profile_.Add(still->profileGroup(), t0);
    }
}

void Application::RunStarts() {
    // Components enabled during a Start run theirs in the same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        auto* c = static_cast<Component*>(ObjectRegistry::Resolve(startQueue_[i]));
        if (!c || c->startCalled_ || !c->startPending_) continue;
        if (!c->isActiveAndEnabled()) {
            c->startPending_ = false;  // queued again when it is enabled
            continue;
        }
        c->startPending_ = false;
        // Set before the call, so a component that disables and enables itself inside Start is not
        // queued for a second one.
        c->startCalled_ = true;
        c->Start();
    }
    startQueue_.clear();
}

// Repeated calls with the same state are ignored, so focus and background events that report the
// same change notify components once. Components that start running during the loop are not told.
void Application::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    for (size_t i = 0, n = live_.size(); i < n; ++i)
        if (Component* c = live_[i]) c->OnApplicationPause(paused);
}

// ---- lifecycle --------------------------------------------------------------------------

void Application::BeginConstruction() {
    ++constructionDepth_;
}

void Application::EndConstruction() {
    // Only the outermost call goes on. A build function that instantiates further objects adds
    // them to the same batch.
    if (--constructionDepth_ > 0) return;
    std::vector<ObjectId> created;
    // Emptied before any Awake runs, because an Awake that instantiates something starts a batch
    // of its own and must not add to the list being walked.
    created.swap(constructed_);
    // The whole batch is marked first: ActivateComponent refuses objects that are not constructed,
    // so an Awake that activates another object of the batch would otherwise have no effect.
    for (ObjectId id : created)
        if (auto* go = static_cast<GameObject*>(ObjectRegistry::Resolve(id)))
            go->constructed_ = true;
    // Awake and OnEnable in creation order, for the objects that are active.
    for (ObjectId id : created) {
        // Resolved again because an earlier Awake may have removed this object. The loop over
        // components goes by index since Awake can add more.
        auto* go = static_cast<GameObject*>(ObjectRegistry::Resolve(id));
        if (!go || !go->activeInHierarchy()) continue;
        for (size_t i = 0; i < go->components_.size(); ++i) ActivateComponent(*go->components_[i]);
    }
}

void Application::NoteCreated(GameObject* go) {
    if (constructing()) {
        constructed_.push_back(go->Id());
    } else {
        go->constructed_ = true;
    }
}

// May be called repeatedly: the flags let Awake and Start happen once per component, and OnEnable
// once for each time it is enabled. A disabled component on an active object still gets Awake, but
// neither OnEnable nor Start.
void Application::ActivateComponent(Component& c) {
    GameObject& go = c.gameObject();
    if (!go.constructed_ || !go.activeInHierarchy() || c.IsDestroyPending()) return;
    if (!c.awakeCalled_) {
        c.awakeCalled_ = true;
        c.Awake();
        if (!go.activeInHierarchy()) return;  // Awake deactivated its own object
    }
    if (c.enabled_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        RegisterLive(c);
        c.OnEnable();
        // If OnEnable disabled the component again, it is queued all the same; RunStarts then
        // finds it inactive and clears the pending flag.
        if (!c.startCalled_ && !c.startPending_) {
            c.startPending_ = true;
            startQueue_.push_back(c.Id());
        }
    }
}

void Application::DeactivateComponent(Component& c, bool stopRoutines) {
    // Comes before the early return, so routines also stop for a component that was not enabled.
    if (stopRoutines) routines_->StopAllOwnedBy(c.Id());
    if (!c.enabledCalled_) return;
    // Cleared before OnDisable, so a nested call made from that callback does not run it twice.
    c.enabledCalled_ = false;
    UnregisterLive(c);
    c.OnDisable();
}

void Application::RegisterLive(Component& c) {
    // Transforms stay out of the running lists, so they get no hooks or pause calls. A component
    // that already has an index is not added twice.
    if (c.liveIndex_ >= 0 || dynamic_cast<Transform*>(&c)) return;
    c.liveIndex_ = static_cast<int>(live_.size());
    live_.push_back(&c);
    if (c.definesTriggerStay()) ++triggerStayListeners_;
    if (c.definesCollisionEnter()) ++collisionListenerChanges_;
    for (int h = 0; h < Component::kHookCount; ++h) {
        // One bit per hook: a hooks_ value of 5, binary 101, enters lists 0 and 2 and leaves
        // hookIndex_[1] alone.
        if (!(c.hooks_ & (1u << h))) continue;
        c.hookIndex_[h] = static_cast<int>(hookLists_[h].size());
        hookLists_[h].push_back(&c);
    }
}

void Application::UnregisterLive(Component& c) {
    if (c.liveIndex_ < 0) return;
    // The slot is nulled rather than erased, which keeps the indices stored in other components
    // valid and lets a loop in progress carry on.
    live_[static_cast<size_t>(c.liveIndex_)] = nullptr;
    c.liveIndex_ = -1;
    if (c.definesTriggerStay()) --triggerStayListeners_;
    if (c.definesCollisionEnter()) ++collisionListenerChanges_;
    for (int h = 0; h < Component::kHookCount; ++h) {
        if (c.hookIndex_[h] < 0) continue;
        hookLists_[h][static_cast<size_t>(c.hookIndex_[h])] = nullptr;
        c.hookIndex_[h] = -1;
    }
    liveHasHoles_ = true;
}

// Closes the gaps in place and keeps the order. From {A, null, B}, B moves from slot 2 to slot 1
// and its stored index follows; a stale index would make UnregisterLive clear another component's
// slot.
void Application::CompactLive() {
    if (!liveHasHoles_) return;
    size_t w = 0;
    for (size_t r = 0; r < live_.size(); ++r) {
        if (!live_[r]) continue;
        live_[w] = live_[r];
        live_[w]->liveIndex_ = static_cast<int>(w);
        ++w;
    }
    live_.resize(w);
    for (int h = 0; h < Component::kHookCount; ++h) {
        std::vector<Component*>& list = hookLists_[h];
        size_t k = 0;
        for (size_t r = 0; r < list.size(); ++r) {
            if (!list[r]) continue;
            list[k] = list[r];
            list[k]->hookIndex_[h] = static_cast<int>(k);
            ++k;
        }
        list.resize(k);
    }
    liveHasHoles_ = false;
}

size_t Application::liveBehaviourCount() const {
    return static_cast<size_t>(
        std::count_if(live_.begin(), live_.end(), [](auto* c) { return c; }));
}

// ---- destruction ------------------------------------------------------------------------

void Application::RequestDestroy(Object* obj, float delay) {
    if (!obj) return;
    // Due in game time, so a delay stretches or stops with timeScale. A negative delay counts as 0
    // and falls due at the next ProcessDestroys.
    destroyQueue_.push_back({obj->Id(), time_.time + std::max(0.0f, delay)});
}

void Application::ProcessDestroys() {
    if (destroyQueue_.empty()) return;
    // Objects destroyed by OnDestroy callbacks are handled in the same pass.
    for (size_t pass = 0; pass < 8 && !destroyQueue_.empty(); ++pass) {
        std::vector<PendingDestroy> queue;
        queue.swap(destroyQueue_);
        for (const PendingDestroy& p : queue) {
            if (p.due > time_.time + 1e-9) {
                destroyQueue_.push_back(p);
                continue;
            }
            Object* o = ObjectRegistry::Resolve(p.id);
            // Asking twice for the same object is harmless: the second id no longer resolves once
            // the first has been carried out.
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyObjectNow(*go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                if (dynamic_cast<Transform*>(c)) {
                    spdlog::warn("destroying a Transform is not allowed; destroy its object");
                    continue;
                }
                DestroyComponentNow(*c);
            }
        }
        // Entries not yet due are put back on the queue, so without this check they would be
        // cycled through all eight passes. Due requests still left after the eighth wait for the
        // next call.
        bool onlyFuture = std::all_of(destroyQueue_.begin(), destroyQueue_.end(),
                                      [&](auto& d) { return d.due > time_.time + 1e-9; });
        if (onlyFuture) break;
    }
}

void Application::DestroyComponentNow(Component& c) {
    c.destroyPending_ = true;
    GameObject::NoteHierarchyChange();
    DeactivateComponent(c, true);
    routines_->CancelInvoke(c.Id(), nullptr);
    // OnDestroy goes only to components that had their Awake, so one on an object that was never
    // active leaves silently.
    if (c.awakeCalled_) c.OnDestroy();
    GameObject& go = c.gameObject();
    // Looked up only after the callbacks, since they may have changed the list. Erasing the entry
    // frees the component, so c must not be used afterwards.
    auto it = std::find_if(go.components_.begin(), go.components_.end(),
                           [&](auto& p) { return p.get() == &c; });
    if (it != go.components_.end()) go.components_.erase(it);
}

// Works in separate passes over the hierarchy: everything is disabled before the first OnDestroy,
// and nothing is freed until the last one has run, so callbacks can still reach the other objects
// being destroyed.
void Application::DestroyObjectNow(GameObject& go) {
    std::vector<Transform*> all = go.transform().AllInHierarchy();
    for (Transform* t : all) t->gameObject().destroyPending_ = true;
    GameObject::NoteHierarchyChange();
    // Children first leave the running set, then every component hears OnDestroy.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        GameObject& g = (*it)->gameObject();
        for (auto& c : g.components_) {
            c->destroyPending_ = true;
            DeactivateComponent(*c, true);
            routines_->CancelInvoke(c->Id(), nullptr);
        }
    }
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        GameObject& g = (*it)->gameObject();
        for (auto& c : g.components_)
            if (c->awakeCalled_) c->OnDestroy();
    }
    go.transform().DetachFromParent();
    Scene& scene = go.scene();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        GameObject* g = &(*it)->gameObject();
        std::unique_ptr<GameObject> owned = scene.Take(g);
        // Unique ownership ends here: the slot's generation moves on.
    }
}

// Skips the queue and its due times: the object is gone when this returns.
void Application::DestroyImmediateForUnload(GameObject& go) {
    DestroyObjectNow(go);
}

// ---- free functions of Template.h --------------------------------------------------------

GameObject* Instantiate(const Template& t, Transform* parent) {
    Application& app = Application::Current();
    // A parent's scene wins, then the active scene, then the persistent one. The construction
    // bracket holds back Awake until the build function has finished.
    Scene* scene = parent ? &parent->gameObject().scene() : app.scenes().activeScene();
    if (!scene) scene = &app.scenes().persistentScene();
    app.BeginConstruction();
    GameObject* go = scene->CreateObject(t.name, parent);
    if (t.build) t.build(*go);
    app.EndConstruction();
    return go;
}

GameObject* Instantiate(const Template& t, Vec3 position, Quat rotation, Transform* parent) {
    Application& app = Application::Current();
    Scene* scene = parent ? &parent->gameObject().scene() : app.scenes().activeScene();
    if (!scene) scene = &app.scenes().persistentScene();
    app.BeginConstruction();
    GameObject* go = scene->CreateObject(t.name, parent);
    if (t.build) t.build(*go);
    // Set after the build, so it replaces any placement made there, and before EndConstruction, so
    // Awake already sees the final position.
    go->transform().SetPositionAndRotation(position, rotation);
    app.EndConstruction();
    return go;
}

void Destroy(Object* obj, float delay) {
    // With no application alive the request is dropped, so late calls during shutdown do nothing.
    if (auto* app = Application::TryCurrent()) app->RequestDestroy(obj, delay);
}

void DontDestroyOnLoad(GameObject& go) {
    Application::Current().scenes().DontDestroyOnLoad(go);
}

}  // namespace eng
