#pragma once
// A scene object: name, tag, layer, active flag, a transform and components.
// Game objects are created by a Scene (or Instantiate) and owned by it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace eng {

class Component;
class Transform;
class Scene;

class GameObject final : public Object {
  public:
    ~GameObject() override;

    Scene& scene() const { return *scene_; }
    Transform& transform() const { return *transform_; }

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string t);
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) {
        if (l == layer_) return;
        layer_ = l;
        ++layerChanges_;
    }
    /// How many times any object's layer has changed (in this process): a system that
    /// filters by layer looks at the layers again only when this moved.
    static uint64_t layerChanges() { return layerChanges_; }
    /// How many times any object was created, destroyed, re-parented, activated or
    /// deactivated in the hierarchy, gained a component, lost one, switched one on or off, or
    /// changed its local scale (in this process): while this stays, a tree of widgets laid out
    /// before still has the same shape.
    static uint64_t hierarchyChanges() { return hierarchyChanges_; }
    static void NoteHierarchyChange() { ++hierarchyChanges_; }

    /// Activation of this object alone; it runs only when its parents are active too.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    /// Adds a component. On an active object (outside scene construction) its Awake and
    /// OnEnable run before this returns.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        SetHooks(*raw, T::template HooksOf<T>());
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// Depth-first over this object and its descendants.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Game objects of the direct children, in sibling order.
    std::vector<GameObject*> childObjects() const;
    GameObject* parentObject() const;

    /// Active objects of the loaded scenes, by name or tag (first match in creation order).
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  private:
    static void SetHooks(Component& c, uint8_t hooks);
    friend class Scene;
    friend class Application;
    friend class Transform;
    GameObject(Scene& scene, std::string name);
    void Attach(std::unique_ptr<Component> c);
    void UpdateActiveInHierarchy(bool parentActive);

    Scene* scene_;
    Transform* transform_ = nullptr;  // components_[0]
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_ = "Untagged";
    uint64_t order_ = 0;  // creation order in its scene (the scene's tag lists follow it)
    size_t slot_ = 0;     // index in its scene's object list
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool constructed_ = false;  // its scene construction has finished
    static inline uint64_t layerChanges_ = 0;
    static inline uint64_t hierarchyChanges_ = 0;
};

}  // namespace eng

#include "platform/core/Component.h"

namespace eng {
namespace detail {

// What a dynamic_cast from Component to one queried type gives for each concrete component
// type, learnt on first sight: a failed dynamic_cast walks the class tree comparing type
// names, and most component lookups fail (most objects lack what is asked for). For a given
// most-derived type the distance from its Component part to the queried part is fixed.
// Main thread only, as every scene query.
class CastMemo {
  public:
    static constexpr std::ptrdiff_t kNotCastable = PTRDIFF_MIN;
    /// The learnt offset, kNotCastable, or false when `type` was not seen yet.
    bool Find(const std::type_info* type, std::ptrdiff_t& offset) const {
        if (slots_.empty()) return false;
        for (size_t i = Hash(type) & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
            if (!slots_[i].type) return false;
            if (slots_[i].type == type) {
                offset = slots_[i].offset;
                return true;
            }
        }
    }
    void Put(const std::type_info* type, std::ptrdiff_t offset);

  private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    static size_t Hash(const std::type_info* t) {
        return (reinterpret_cast<uintptr_t>(t) >> 4) * 0x9E3779B97F4A7C15ull >> 40;
    }
    std::vector<Slot> slots_;
    size_t used_ = 0;
};

template <class T>
T* ComponentCast(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        static CastMemo memo;
        const std::type_info* type = &typeid(*c);
        std::ptrdiff_t offset = 0;
        if (!memo.Find(type, offset)) {
            T* t = dynamic_cast<T*>(c);
            offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c)
                       : CastMemo::kNotCastable;
            memo.Put(type, offset);
            return t;
        }
        if (offset == CastMemo::kNotCastable) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    }
}

}  // namespace detail

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = detail::ComponentCast<T>(c.get()); t && !c->IsDestroyPending()) return t;
    return nullptr;
}
template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = detail::ComponentCast<T>(c.get()); t && !c->IsDestroyPending())
            out.push_back(t);
    return out;
}
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : childObjects())
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (GameObject* child : childObjects())
        for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}
template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parentObject())
        if (T* c = g->GetComponent<T>()) return c;
    return nullptr;
}
}  // namespace eng

#include "platform/core/Transform.h"
