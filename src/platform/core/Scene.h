#pragma once
// A loaded scene: it owns its game objects and its wall-clock tasks.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/time/Routine.h"

namespace eng {

class Application;

class Scene {
  public:
    Scene(Application& app, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    Application& app() const { return app_; }

    /// Creates an active game object, under `parent` when given (parent must be of this scene).
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    /// Objects without a parent, in creation order.
    std::vector<GameObject*> RootObjects() const;
    /// Every object of the scene, in creation order (includes ones pending destruction).
    const std::vector<std::unique_ptr<GameObject>>& objects() const {
        if (holes_) Compact();
        return objects_;
    }
    GameObject* FindObject(std::string_view name, bool includeInactive = false) const;
    /// The objects carrying `tag`, in creation order (inactive and pending ones included);
    /// empty for "Untagged", which is not indexed: scan objects() for that.
    const std::vector<GameObject*>& Tagged(std::string_view tag) const;

    /// Runs an asynchronous task owned by the scene: it survives deactivation of objects and
    /// ends with the scene. Its Refs must be checked after every wait.
    RoutineHandle RunTask(Routine r);

  private:
    friend class Application;
    friend class SceneManager;
    friend class GameObject;
    std::unique_ptr<GameObject> Take(GameObject* go);
    void Adopt(std::unique_ptr<GameObject> go);
    void Add(std::unique_ptr<GameObject> go);
    void Compact() const;
    void Retag(GameObject& go, const std::string& from);
    std::vector<GameObject*>* TagList(std::string_view tag, bool create);

    struct TagHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    Application& app_;
    std::string name_;
    int buildIndex_;
    // Taking an object out leaves a hole (null) that objects() closes, so that unloading n
    // objects costs O(n) instead of one O(n) erase each.
    mutable std::vector<std::unique_ptr<GameObject>> objects_;
    mutable size_t holes_ = 0;
    uint64_t nextOrder_ = 0;  ///< creation order of the next object added
    std::unordered_map<std::string, std::vector<GameObject*>, TagHash, std::equal_to<>> tagged_;
};

}  // namespace eng
