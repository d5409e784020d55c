#pragma once
// The scene table, scene loading by name or build position (also asynchronous, with progress
// and held-back activation) and the objects that survive scene loads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scene.h"

namespace eng {

struct SceneDefinition {
    std::string name;
    /// Creates the scene's objects; runs inside a construction scope, so components see
    /// their references wired before Awake.
    std::function<void(Scene&)> build;
    /// Frames an asynchronous load takes to reach 0.9 (stand-in for streaming assets).
    int loadFrames = 10;
};

/// Progress of an asynchronous scene load.
class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

  private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    int target_ = -1;
    int frames_ = 0;
};

class SceneManager {
  public:
    explicit SceneManager(Application& app);
    ~SceneManager();

    /// Adds a scene to the build list; its build position is its order of registration.
    void Register(SceneDefinition def);
    int sceneCountInBuildSettings() const { return static_cast<int>(defs_.size()); }
    int BuildIndexOf(std::string_view name) const;

    /// The active scene (null before the first load).
    Scene* activeScene() const { return active_.get(); }
    /// The scene of the objects marked to survive loads.
    Scene& persistentScene() { return *persistent_; }
    /// Active scene and persistent scene.
    std::vector<Scene*> loadedScenes() const;

    /// Loads at the start of the next frame. Unknown names and positions are logged and
    /// ignored.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    /// Loads the given scene now (used to start the application and by tests).
    void LoadSceneNow(int buildIndex);
    void ReloadCurrent();
    void DontDestroyOnLoad(GameObject& go);

    /// Listeners told after a scene was built and its objects awoke.
    std::vector<std::function<void(Scene&)>> sceneLoaded;

    /// Called by the frame loop at the start of each frame.
    void ProcessLoads();
    void UnloadAll();

  private:
    void LoadNow(int index);
    void LogCensus(const std::string& unloaded);
    Application& app_;
    std::vector<SceneDefinition> defs_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    int pendingLoad_ = -1;
    std::vector<std::shared_ptr<AsyncOperation>> async_;
};

}  // namespace eng
