/*
 * Fails the level, after a half-second delay, when a body on the watched layer collides with this
 * object.
 */
#include "gameplay/PropsTrigger.h"

#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "session/UIManagerObject.h"

void PropsTrigger::OnCollisionEnter(const eng::Collision& collision) {
    eng::GameObject* other = collision.gameObject();
    // Collisions that carry no object are ignored.
    if (!other || other->layer() != layermask) return;
    spdlog::info("Collision with {}", other->name());
    if (UIManagerObject* ui = UIManagerObject::instance())
        ui->ShowLevelFailAfter(0.5f, kFallFailText);
}
