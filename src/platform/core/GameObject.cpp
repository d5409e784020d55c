/*
 * Builds and tears down game objects, carries activation down the tree and searches the loaded
 * scenes. SetActive computes an object's effective state from its parent's, and
 * UpdateActiveInHierarchy then switches its components through the application before going on to
 * the children. Every object owns its Transform as component 0, and parent and child links are
 * read from there. Components are held back from activation until constructed_ is set.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <utility>

#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace eng {

// Open addressing with linear probing. The table doubles before it gets more than half full, so a
// probe always meets an empty slot and ends. The first Put makes 32 slots; with 16 used, the next
// gives (16 + 1) * 2 = 34 > 32 and grows it to 64. Sizes stay powers of two because the index is
// masked with size - 1.
void detail::CastMemo::Put(const std::type_info* type, std::ptrdiff_t offset) {
    if ((used_ + 1) * 2 > slots_.size()) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(std::max<size_t>(32, old.size() * 2), Slot{});
        used_ = 0;
        for (const Slot& s : old)
            if (s.type) Put(s.type, s.offset);
    }
    size_t i = Hash(type) & (slots_.size() - 1);
    while (slots_[i].type && slots_[i].type != type) i = (i + 1) & (slots_.size() - 1);
    if (!slots_[i].type) ++used_;
    slots_[i] = {type, offset};
}

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
    // Wired by hand rather than through Attach, which copies transform_ and so needs it set
    // already.
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    t->transform_ = t.get();
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    if (transform_) {
        transform_->DetachFromParent();
        // Children outlive this object's transform here, so each must drop its parent pointer
        // first.
        for (Transform* c : transform_->children_) c->LoseParent();
        transform_->children_.clear();
    }
    // Components go before the transform they may still look at.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

void GameObject::SetTag(std::string t) {
    if (t == tag_) return;
    // The old tag is kept because the scene needs it, along with the new one, to move the object
    // between tag lists.
    std::string from = std::exchange(tag_, std::move(t));
    scene_->Retag(*this, from);
}

void GameObject::SetHooks(Component& c, uint8_t hooks) {
    c.hooks_ = hooks;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    c->transform_ = transform_;
    Component& ref = *c;
    components_.push_back(std::move(c));
    NoteHierarchyChange();
    // During scene construction the component is only stored; otherwise it is activated before
    // this returns.
    if (constructed_ && activeInHierarchy_) scene_->app().ActivateComponent(ref);
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    GameObject* p = parentObject();
    // A root has no parent to hold it back, so it counts as having an active one.
    UpdateActiveInHierarchy(p ? p->activeInHierarchy_ : true);
}

// Components switch before children, and an object whose state is unchanged calls none of its own.
// If a callback flips this object back, the nested call has already handled the children, so the
// outer one returns rather than pass on the old state.
void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        NoteHierarchyChange();
        if (constructed_ && !IsDestroyPending()) {
            Application& app = scene_->app();
            // Snapshot: a callback may add components.
            std::vector<ObjectId> ids;
            for (auto& c : components_) ids.push_back(c->Id());
            for (ObjectId id : ids) {
                // Resolved again by id, since an earlier callback may have destroyed this
                // component.
                auto* c = static_cast<Component*>(ObjectRegistry::Resolve(id));
                if (!c) continue;
                if (now) {
                    app.ActivateComponent(*c);
                } else {
                    app.DeactivateComponent(*c, true);
                }
                // A callback may have flipped this object again: stop propagating stale state.
                if (activeInHierarchy_ != now) return;
            }
        }
    }
    for (GameObject* child : childObjects()) child->UpdateActiveInHierarchy(activeInHierarchy_);
}

std::vector<GameObject*> GameObject::childObjects() const {
    std::vector<GameObject*> out;
    out.reserve(transform_->children_.size());
    for (Transform* t : transform_->children_) out.push_back(&t->gameObject());
    return out;
}

GameObject* GameObject::parentObject() const {
    return transform_->parent_ ? &transform_->parent_->gameObject() : nullptr;
}

namespace {

bool Findable(const GameObject& go) {
    return go.activeInHierarchy() && !go.IsDestroyPending();
}

GameObject* FindIn(std::string_view key, bool byTag) {
    Application* app = Application::TryCurrent();
    if (!app) return nullptr;
    for (Scene* s : app->scenes().loadedScenes()) {
        // Other tags use the scene's per-tag list; "Untagged" is matched by walking all its
        // objects.
        if (byTag && key != "Untagged") {
            for (GameObject* go : s->Tagged(key))
                if (Findable(*go)) return go;
            continue;
        }
        for (auto& go : s->objects())
            if (Findable(*go) && (byTag ? go->tag() == key : go->name() == key)) return go.get();
    }
    return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    // A path "a/b" names a child below an active root.
    auto slash = name.find('/');
    if (slash == std::string_view::npos) return FindIn(name, false);
    // For "a/b/c" the active object "a" is found first, then "b/c" is looked up from its
    // transform.
    GameObject* root = FindIn(name.substr(0, slash), false);
    if (!root) return nullptr;
    Transform* t = root->transform().Find(name.substr(slash + 1));
    return t && t->gameObject().activeInHierarchy() ? &t->gameObject() : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FindIn(tag, true);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Application* app = Application::TryCurrent();
    if (!app) return out;
    for (Scene* s : app->scenes().loadedScenes()) {
        if (tag != "Untagged") {
            for (GameObject* go : s->Tagged(tag))
                if (Findable(*go)) out.push_back(go);
            continue;
        }
        for (auto& go : s->objects())
            if (Findable(*go) && go->tag() == tag) out.push_back(go.get());
    }
    return out;
}

}  // namespace eng
