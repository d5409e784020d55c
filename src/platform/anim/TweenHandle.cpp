/*
 * Configures and cancels a tween through its id. Every call looks the state up again in the
 * current application's TweenRunner, so a handle may outlive its tween; setters then do nothing
 * and still return the handle for chaining.
 */
#include "platform/anim/TweenHandle.h"

#include "platform/core/Application.h"

namespace eng {

TweenState* TweenHandle::State() const {
    Application* app = Application::TryCurrent();
    if (!app || id_ == 0) return nullptr;
    TweenRunner* runner = app->GetModule<TweenRunner>();
    TweenState* s = runner ? runner->Find(id_) : nullptr;
    // A tween whose target is gone counts as absent even while the runner still holds its state.
    return s && s->target ? s : nullptr;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (TweenState* s = State()) s->delay = std::max(0.0f, seconds);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int legs, LoopType type) {
    if (TweenState* s = State()) {
        // Any negative count is stored as -1, and 0 becomes 1.
        s->loops = legs < 0 ? -1 : std::max(1, legs);
        s->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool on) {
    if (TweenState* s = State()) s->ignoreTimeScale = on;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (TweenState* s = State()) s->onComplete = std::move(fn);
    return *this;
}

bool TweenHandle::IsActive() const {
    return State() != nullptr;
}

void TweenHandle::Cancel() {
    // Only sets a flag; the state is not removed here.
    if (TweenState* s = State()) s->cancelled = true;
}

}  // namespace eng
