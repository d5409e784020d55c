#include "gameplay/follow_player.h"

#include <spdlog/spdlog.h>

void follow_player::Update() {
    eng::GameObject* p = player.Get();
    if (!p) return;
    eng::Vec3 at = p->transform().position();
    transform().SetPosition({at.x + cameraDistance, cameraHeight, at.z});
    // Every frame: a trace for following a run, not a line for the normal log.
    spdlog::trace("{}", at.x);
}
