#include "ads/SelfDeactivater.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {

// Holds a Ref across the wait, so an object destroyed meanwhile is skipped.
eng::Routine DeactivateAfter(eng::Ref<eng::GameObject> target, int milliseconds) {
    co_await eng::Delay{milliseconds};
    if (eng::GameObject* go = target.Get()) go->SetActive(false);
}

}  // namespace

void SelfDeactivater::OnEnable() {
    // Converts seconds to whole milliseconds: 1.5 becomes 1500.
    gameObject().scene().RunTask(DeactivateAfter(&gameObject(), static_cast<int>(delay * 1000.0f)));
}
