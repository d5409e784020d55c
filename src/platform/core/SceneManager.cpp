/*
 * Replaces the active scene, on request or after a stepped asynchronous load. LoadScene only
 * records a build position and LoadSceneAsync queues an operation; ProcessLoads later carries them
 * out. Both paths, like LoadSceneNow, end in LoadNow, which tears down the old scene, builds the
 * new one and calls the sceneLoaded listeners. A persistent scene lives beside the active one and
 * takes in hierarchies passed to DontDestroyOnLoad, so they outlast the swap.
 */
#include "platform/core/SceneManager.h"

#include <spdlog/spdlog.h>

#include <cstdlib>

#include "platform/core/Application.h"
#include "platform/core/ListenerCensus.h"
#include "platform/core/Transform.h"

namespace eng {

SceneManager::SceneManager(Application& app)
    : app_(app), persistent_(std::make_unique<Scene>(app, "DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(SceneDefinition def) {
    defs_.push_back(std::move(def));
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    // If two definitions share a name, the first registered wins; the later one is reachable only
    // by position.
    for (size_t i = 0; i < defs_.size(); ++i)
        if (defs_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    if (active_) out.push_back(active_.get());
    out.push_back(persistent_.get());
    return out;
}

void SceneManager::LoadScene(std::string_view name) {
    int i = BuildIndexOf(name);
    if (i < 0) {
        spdlog::error("scene '{}' is not in the build list; nothing loaded", name);
        return;
    }
    LoadScene(i);
}

void SceneManager::LoadScene(int index) {
    if (index < 0 || index >= sceneCountInBuildSettings()) {
        spdlog::error("scene build position {} does not exist; nothing loaded", index);
        return;
    }
    // There is one pending position, so a second request before the next ProcessLoads replaces the
    // first.
    pendingLoad_ = index;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    int i = BuildIndexOf(name);
    if (i < 0) spdlog::error("scene '{}' is not in the build list; nothing loaded", name);
    // An unknown name passes -1 on; the overload logs only positions from 0 up, so the error
    // appears once.
    return LoadSceneAsync(i);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    auto op = std::make_shared<AsyncOperation>();
    if (index < 0 || index >= sceneCountInBuildSettings()) {
        // Never completes, as a load that cannot happen.
        if (index >= 0) spdlog::error("scene build position {} does not exist", index);
        return op;
    }
    op->target_ = index;
    // The queue shares ownership, so the load proceeds even if the caller drops the returned
    // operation.
    async_.push_back(op);
    return op;
}

void SceneManager::LoadSceneNow(int index) {
    if (index < 0 || index >= sceneCountInBuildSettings()) {
        spdlog::error("scene build position {} does not exist; nothing loaded", index);
        return;
    }
    LoadNow(index);
}

void SceneManager::ReloadCurrent() {
    if (active_ && active_->buildIndex() >= 0) LoadScene(active_->buildIndex());
}

void SceneManager::DontDestroyOnLoad(GameObject& go) {
    Transform* root = go.transform().root();
    GameObject& top = root->gameObject();
    if (&top.scene() == persistent_.get()) return;
    Scene& from = top.scene();
    // The whole tree moves, even when `go` is a child, because objects left behind would be
    // destroyed with the old scene.
    for (Transform* t : root->AllInHierarchy()) {
        auto owned = from.Take(&t->gameObject());
        if (owned) persistent_->Adopt(std::move(owned));
    }
}

void SceneManager::ProcessLoads() {
    // Asynchronous loads advance one step a frame and activate the frame after they may.
    for (size_t i = 0; i < async_.size(); ++i) {
        // This copy keeps the operation alive after its queue entry is erased, when the caller may
        // hold no reference.
        auto op = async_[i];
        const SceneDefinition& def = defs_[static_cast<size_t>(op->target_)];
        if (op->progress_ < 0.9f) {
            ++op->frames_;
            // A loadFrames of zero or less counts as 1, which avoids dividing by zero. With 10,
            // progress grows by 0.09 a call, reaches 0.9 on the tenth and can activate on the
            // eleventh.
            int frames = std::max(1, def.loadFrames);
            op->progress_ = std::min(0.9f, 0.9f * static_cast<float>(op->frames_) / frames);
        } else if (op->allowSceneActivation) {
            // The entry leaves the queue before LoadNow, since scene building and listeners may
            // queue further loads and shift the vector's storage.
            async_.erase(async_.begin() + static_cast<long>(i));
            LoadNow(op->target_);
            // Completion is reported only after the scene is built and its listeners have run. A
            // pending LoadScene request stays recorded for a later call.
            op->progress_ = 1.0f;
            op->done_ = true;
            return;  // one load per frame
        }
    }
    if (pendingLoad_ >= 0) {
        int index = pendingLoad_;
        // Cleared before loading, so a LoadScene made while the new scene is being built is kept
        // for the next frame instead of being wiped.
        pendingLoad_ = -1;
        LoadNow(index);
    }
}

// With ENG_CENSUS set, what is still alive once a scene is gone: only what was kept across
// loads should remain, so a soak can see a count that keeps growing from scene to scene.
void SceneManager::LogCensus(const std::string& unloaded) {
    // The variable is read once, at the first unload; changing it later has no effect.
    static const bool enabled = std::getenv("ENG_CENSUS") != nullptr;
    if (!enabled) return;
    spdlog::info("census after scene '{}': objects={} behaviours={} routines={} listeners={}",
                 unloaded, ObjectRegistry::LiveCount(), app_.liveBehaviourCount(),
                 app_.routines().ActiveCount(),
                 static_cast<long>(sceneLoaded.size()) + LiveSubscriptions().load());
}

void SceneManager::LoadNow(int index) {
    const SceneDefinition& def = defs_[static_cast<size_t>(index)];
    spdlog::info("loading scene '{}' (build position {}) at {:.2f} s", def.name, index,
                 app_.time().realtimeSinceStartup);
    if (active_) {
        Scene& old = *active_;
        // The order matters: modules are told and routines stopped while the old scene and its
        // objects still exist, and only then are the objects destroyed.
        app_.NotifySceneUnloading(old);
        app_.routines().StopAllOfScene(&old);
        for (GameObject* root : old.RootObjects()) app_.DestroyImmediateForUnload(*root);
        // The name is copied because reset() destroys the scene that holds it.
        std::string unloaded = old.name();
        active_.reset();
        LogCensus(unloaded);
    }
    // Set before build runs, so activeScene() already returns the new scene to code called during
    // construction.
    active_ = std::make_unique<Scene>(app_, def.name, index);
    app_.BeginConstruction();
    if (def.build) def.build(*active_);
    app_.EndConstruction();
    // Looping over a copy lets a listener change sceneLoaded; one added here is first called on
    // the next load.
    for (auto& cb : std::vector<std::function<void(Scene&)>>(sceneLoaded)) cb(*active_);
}

void SceneManager::UnloadAll() {
    // Modules hear of each scene first, so that they drop its objects quietly (no trigger exits
    // or other callbacks while everything is torn down).
    if (active_) {
        app_.NotifySceneUnloading(*active_);
        app_.routines().StopAllOfScene(active_.get());
        for (GameObject* root : active_->RootObjects()) app_.DestroyImmediateForUnload(*root);
        active_.reset();
    }
    app_.NotifySceneUnloading(*persistent_);
    app_.routines().StopAllOfScene(persistent_.get());
    // Only the objects go; the persistent scene itself lives as long as the manager, so references
    // from persistentScene() remain valid.
    for (GameObject* root : persistent_->RootObjects()) app_.DestroyImmediateForUnload(*root);
}

}  // namespace eng
