/*
 * Answers shader lookups by name from a table kept as an application global, filled with the
 * built-in shaders and their default queues when it is constructed. Find reaches it through Table,
 * and a successful lookup shares ownership of the stored Shader instead of making a new one.
 */
#include "platform/render/Shader.h"

#include <map>

#include "platform/core/Application.h"

namespace eng {
namespace {

struct ShaderTable {
    // The transparent comparator lets find take a string_view without building a std::string.
    std::map<std::string, ShaderPtr, std::less<>> byName;
    ShaderTable() {
        const std::pair<const char*, int> builtIns[] = {
            {"Standard", RenderQueue::Geometry},
            {"Unlit/Color", RenderQueue::Geometry},
            {"Unlit/Texture", RenderQueue::Geometry},
            {"Unlit/Transparent", RenderQueue::Transparent},
            {"Legacy Shaders/Diffuse", RenderQueue::Geometry},
            {"Legacy Shaders/Bumped Diffuse", RenderQueue::Geometry},
            {"Legacy Shaders/Transparent/Diffuse", RenderQueue::Transparent},
            {"Legacy Shaders/Transparent/Bumped Diffuse", RenderQueue::Transparent},
            {"Particles/Standard Unlit", RenderQueue::Transparent},
            {"Particles/Additive", RenderQueue::Transparent},
            {"Skybox/Procedural", RenderQueue::Background},
            {"Water", RenderQueue::Transparent},
        };
        for (auto [name, queue] : builtIns)
            byName.emplace(name, std::make_shared<const Shader>(name, queue));
    }
};

// Null while no application is current, which Find turns into the same null result as an unknown
// name.
ShaderTable* Table() {
    Application* app = Application::TryCurrent();
    return app ? &app->Global<ShaderTable>() : nullptr;
}

}  // namespace

ShaderPtr Shader::Find(std::string_view name) {
    ShaderTable* t = Table();
    if (!t) return nullptr;
    auto it = t->byName.find(name);
    return it == t->byName.end() ? nullptr : it->second;
}

}  // namespace eng
