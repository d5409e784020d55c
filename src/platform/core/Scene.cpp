#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Transform.h"

namespace eng {

Scene::Scene(Application& app, std::string name, int buildIndex)
    : app_(app), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    // Unparent first so no destructor walks a sibling that is already gone.
    for (auto& go : objects_) {
        go->transform().parent_ = nullptr;
        go->transform().children_.clear();
    }
    objects_.clear();
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* raw = go.get();
    objects_.push_back(std::move(go));
    if (parent) {
        parent->children_.push_back(&raw->transform());
        raw->transform().parent_ = parent;
    }
    raw->activeInHierarchy_ = parent ? parent->gameObject().activeInHierarchy() : true;
    app_.NoteCreated(raw);
    return raw;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (auto& go : objects_)
        if (!go->transform().parent() && !go->IsDestroyPending()) out.push_back(go.get());
    return out;
}

GameObject* Scene::FindObject(std::string_view name, bool includeInactive) const {
    for (auto& go : objects_)
        if (go->name() == name && !go->IsDestroyPending() &&
            (includeInactive || go->activeInHierarchy()))
            return go.get();
    return nullptr;
}

RoutineHandle Scene::RunTask(Routine r) {
    return app_.routines().Start(std::move(r), {}, this);
}

std::unique_ptr<GameObject> Scene::Take(GameObject* go) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const auto& p) { return p.get() == go; });
    if (it == objects_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects_.erase(it);
    return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> go) {
    go->scene_ = this;
    objects_.push_back(std::move(go));
}

}  // namespace eng
