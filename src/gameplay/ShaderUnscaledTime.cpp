/*
 * Start settles once whether there is a material to feed, Update then writes the real time each
 * frame, and OnDisable clears the flag that Start sets, which ends the feeding.
 */
#include "gameplay/ShaderUnscaledTime.h"

#include "platform/core/Application.h"
#include "platform/render/MeshRenderer.h"

void ShaderUnscaledTime::Start() {
    auto* renderer = GetComponent<eng::MeshRenderer>();
    mat = renderer && renderer->sharedMaterial() ? renderer : nullptr;
    _start = static_cast<bool>(mat);
}

void ShaderUnscaledTime::Update() {
    eng::MeshRenderer* renderer = mat.Get();
    if (!_start || !renderer) return;
    renderer->material().SetFloat(
        "_UnscaledTime",
        static_cast<float>(eng::Application::Current().time().realtimeSinceStartup));
}

void ShaderUnscaledTime::OnDisable() {
    _start = false;
}
