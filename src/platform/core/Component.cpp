/*
 * Passes a component's requests on: tag tests go to its game object, the enabled switch to the
 * application's activation calls, and routines and delayed calls to the application's scheduler.
 * Each scheduler call carries this component's Id() as the owner.
 */
#include "platform/core/Component.h"

#include "platform/core/Application.h"
#include "platform/core/Scene.h"

namespace eng {

bool Component::CompareTag(std::string_view t) const {
    return gameObject_->CompareTag(t);
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    // Stored before the application is told, so a callback it triggers already reads the new
    // value.
    enabled_ = on;
    GameObject::NoteHierarchyChange();
    Application& app = gameObject_->scene().app();
    if (on) {
        app.ActivateComponent(*this);
    } else {
        // Disabling a behaviour keeps its routines running, as the engine does.
        app.DeactivateComponent(*this, false);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy() && !IsDestroyPending();
}

RoutineHandle Component::StartCoroutine(Routine r) {
    // On an inactive or dying object the routine is dropped unstarted and the handle is empty.
    if (!gameObject_->activeInHierarchy() || IsDestroyPending()) return {};
    return App().routines().Start(std::move(r), Id());
}

void Component::StopAllCoroutines() {
    App().routines().StopAllOwnedBy(Id());
}

void Component::InvokeImpl(InvokeKey key, std::function<void()> fn, float delay, float rate) {
    App().routines().Invoke(Id(), std::move(key), std::move(fn), delay, rate);
}
// A null key comes from the overload that names no method.
void Component::CancelInvokeImpl(const InvokeKey* key) {
    App().routines().CancelInvoke(Id(), key);
}
bool Component::IsInvokingImpl(const InvokeKey* key) const {
    return App().routines().IsInvoking(Id(), key);
}

}  // namespace eng
