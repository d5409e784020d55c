#pragma once
// A behaviour attached to a game object. The engine calls the virtual moments:
//   Awake and OnEnable when the object first becomes active (or is created active),
//   Start before the component's first Update, Update / FixedUpdate / LateUpdate each frame,
//   OnDisable on deactivation, OnDestroy when it is removed at the end of the frame.
#include <cstring>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/core/FrameProfile.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineScheduler.h"

namespace eng {

class GameObject;
class Transform;
class Collider;
struct Collision;
class Application;

namespace detail {
// The live application (Application keeps it): behaviours read it on every Update.
inline Application* currentApp = nullptr;
}  // namespace detail

class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    /// Its object's transform, kept beside the object so that a behaviour reaches it in one load.
    Transform& transform() const { return *transform_; }
    bool CompareTag(std::string_view t) const;

    /// The behaviour's own switch; Update and friends run only while enabled and active.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Moments called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnApplicationPause(bool) {}

    /// The system this component's time is counted under when the frame is profiled.
    virtual ProfileGroup profileGroup() const { return ProfileGroup::Scripts; }

    /// The per-frame moments a component type defines itself. The frame loop calls a moment
    /// only on the components that define it, as mature engines skip empty Update methods.
    /// OnTriggerStay, called every physics step for every overlap, is skipped the same way.
    /// OnCollisionEnter is noted too: it makes a static collider report kinematic bodies.
    enum Hook : uint8_t { kFixedUpdateHook, kUpdateHook, kLateUpdateHook, kHookCount };
    static constexpr uint8_t kTriggerStayBit = 1u << kHookCount;
    static constexpr uint8_t kCollisionEnterBit = 1u << (kHookCount + 1);
    template <class T>
    static constexpr uint8_t HooksOf() {
        using Base = void (Component::*)();
        using StayBase = void (Component::*)(Collider&);
        using HitBase = void (Component::*)(const Collision&);
        return (std::is_same_v<decltype(&T::FixedUpdate), Base> ? 0 : 1u << kFixedUpdateHook) |
               (std::is_same_v<decltype(&T::Update), Base> ? 0 : 1u << kUpdateHook) |
               (std::is_same_v<decltype(&T::LateUpdate), Base> ? 0 : 1u << kLateUpdateHook) |
               (std::is_same_v<decltype(&T::OnTriggerStay), StayBase> ? 0 : kTriggerStayBit) |
               (std::is_same_v<decltype(&T::OnCollisionEnter), HitBase> ? 0 : kCollisionEnterBit);
    }
    bool definesTriggerStay() const { return hooks_ & kTriggerStayBit; }
    bool definesCollisionEnter() const { return hooks_ & kCollisionEnterBit; }

    /// Starts a routine owned by this component; it runs up to its first wait at once and
    /// stops when the object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine r);
    /// Stops every routine this component started.
    void StopAllCoroutines();

    /// Calls `method` after `seconds` of game time (0 stops it), like a delayed call by name.
    template <class C>
    void Invoke(void (C::*method)(), float seconds) {
        InvokeImpl(
            KeyOf(method), [this, method] { (static_cast<C*>(this)->*method)(); }, seconds, -1);
    }
    template <class C>
    void InvokeRepeating(void (C::*method)(), float first, float rate) {
        InvokeImpl(
            KeyOf(method), [this, method] { (static_cast<C*>(this)->*method)(); }, first, rate);
    }
    template <class C>
    void CancelInvoke(void (C::*method)()) {
        InvokeKey k = KeyOf(method);
        CancelInvokeImpl(&k);
    }
    void CancelInvoke() { CancelInvokeImpl(nullptr); }
    template <class C>
    bool IsInvoking(void (C::*method)()) const {
        InvokeKey k = KeyOf(method);
        return IsInvokingImpl(&k);
    }
    bool IsInvoking() const { return IsInvokingImpl(nullptr); }

  protected:
    static Application& App() { return *detail::currentApp; }

  private:
    friend class GameObject;
    friend class Application;

    template <class C>
    static InvokeKey KeyOf(void (C::*method)()) {
        InvokeKey k;
        k.type = &typeid(C);
        k.bytes.resize(sizeof(method));
        std::memcpy(k.bytes.data(), &method, sizeof(method));
        return k;
    }
    void InvokeImpl(InvokeKey key, std::function<void()> fn, float delay, float rate);
    void CancelInvokeImpl(const InvokeKey* key);
    bool IsInvokingImpl(const InvokeKey* key) const;

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // gameObject_'s, set with it
    bool enabled_ = true;
    bool awakeCalled_ = false;
    bool startCalled_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool startPending_ = false;
    uint8_t hooks_ = 0xff;  // moments it defines (all when added without its type)
    int liveIndex_ = -1;    // slot in the application's list of running behaviours
    int hookIndex_[kHookCount] = {-1, -1, -1};  // slots in the application's moment lists
};

}  // namespace eng

#include "platform/core/GameObject.h"
