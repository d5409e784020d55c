#pragma once
// A loaded scene: it owns its game objects and its wall-clock tasks.
#include <memory>
#include <string>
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
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    GameObject* FindObject(std::string_view name, bool includeInactive = false) const;

    /// Runs an asynchronous task owned by the scene: it survives deactivation of objects and
    /// ends with the scene. Its Refs must be checked after every wait.
    RoutineHandle RunTask(Routine r);

  private:
    friend class Application;
    friend class SceneManager;
    std::unique_ptr<GameObject> Take(GameObject* go);
    void Adopt(std::unique_ptr<GameObject> go);

    Application& app_;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace eng
