/*
 * Stores a scene's game objects in one vector in creation order, each object remembering its slot
 * so that it can be taken out without a search. Add, Take and Retag keep the per-tag lists in step
 * with that vector. Holes left by Take are squeezed out before the next Add or read through
 * objects().
 */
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
        // objects_ is read directly here, without the compaction objects() does, so holes may
        // still be present.
        if (!go) continue;
        go->transform().parent_ = nullptr;
        go->transform().children_.clear();
    }
    objects_.clear();
    GameObject::NoteHierarchyChange();
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* raw = go.get();
    Add(std::move(go));
    if (parent) {
        parent->children_.push_back(&raw->transform());
        raw->transform().parent_ = parent;
    }
    raw->activeInHierarchy_ = parent ? parent->gameObject().activeInHierarchy() : true;
    GameObject::NoteHierarchyChange();
    app_.NoteCreated(raw);
    return raw;
}

// The result is a separate list of pointers, so SceneManager can destroy roots while looping over
// it.
std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (auto& go : objects())
        if (!go->transform().parent() && !go->IsDestroyPending()) out.push_back(go.get());
    return out;
}

GameObject* Scene::FindObject(std::string_view name, bool includeInactive) const {
    for (auto& go : objects())
        if (go->name() == name && !go->IsDestroyPending() &&
            (includeInactive || go->activeInHierarchy()))
            return go.get();
    return nullptr;
}

RoutineHandle Scene::RunTask(Routine r) {
    return app_.routines().Start(std::move(r), {}, this);
}

std::unique_ptr<GameObject> Scene::Take(GameObject* go) {
    // A null, foreign or already taken object fails this check. Only the slot is emptied, so other
    // slots stay valid: taking B from [A, B, C] leaves [A, null, C] with C still at 2.
    if (!go || go->slot_ >= objects_.size() || objects_[go->slot_].get() != go) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(objects_[go->slot_]);
    ++holes_;
    if (auto* list = TagList(go->tag(), false)) std::erase(*list, go);
    return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> go) {
    go->scene_ = this;
    Add(std::move(go));
}

void Scene::Add(std::unique_ptr<GameObject> go) {
    if (holes_) Compact();
    // Order numbers only rise, also for adopted objects, so appending keeps the tag list sorted as
    // Retag's binary search needs.
    go->order_ = nextOrder_++;
    go->slot_ = objects_.size();
    if (auto* list = TagList(go->tag(), true)) list->push_back(go.get());
    objects_.push_back(std::move(go));
}

void Scene::Compact() const {
    // Erasing shifts later objects down, so slots are rewritten: [A, null, C] becomes [A, C] and C
    // moves from 2 to 1.
    std::erase(objects_, nullptr);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
    holes_ = 0;
}

std::vector<GameObject*>* Scene::TagList(std::string_view tag, bool create) {
    if (tag == "Untagged") return nullptr;
    auto it = tagged_.find(tag);
    if (it == tagged_.end()) {
        if (!create) return nullptr;
        it = tagged_.emplace(std::string(tag), std::vector<GameObject*>{}).first;
    }
    return &it->second;
}

// This is the live list: adding, taking or retagging an object with this tag can invalidate a loop
// over it.
const std::vector<GameObject*>& Scene::Tagged(std::string_view tag) const {
    static const std::vector<GameObject*> kNone;
    if (tag == "Untagged") return kNone;
    auto it = tagged_.find(tag);
    return it == tagged_.end() ? kNone : it->second;
}

// Keeps the tag's list in creation order: the object goes in after every older one.
void Scene::Retag(GameObject& go, const std::string& from) {
    if (objects_.empty() || go.slot_ >= objects_.size() || objects_[go.slot_].get() != &go)
        return;  // not (or no longer) one of this scene's objects
    // The object must already carry its new tag, with `from` naming the old one.
    if (auto* old = TagList(from, false)) std::erase(*old, &go);
    if (auto* list = TagList(go.tag(), true)) {
        // With orders 2, 5 and 9 listed, an object of order 6 goes in before 9.
        auto at =
            std::upper_bound(list->begin(), list->end(), go.order_,
                             [](uint64_t order, const GameObject* o) { return order < o->order_; });
        list->insert(at, &go);
    }
}

}  // namespace eng
