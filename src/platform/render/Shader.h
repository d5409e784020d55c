#pragma once
// A shader known to the renderer, by name, with the render queue its materials default to.
// The table holds the built-in shaders the backend implements; content may register more.
// Shaders are looked up per application.
#include <memory>
#include <string>
#include <string_view>

namespace eng {

/// Render queue values: lower draws first.
namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int AlphaTest = 2450;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
}  // namespace RenderQueue

class Shader {
  public:
    Shader(std::string name, int renderQueue) : name_(std::move(name)), renderQueue_(renderQueue) {}

    const std::string& name() const { return name_; }
    int renderQueue() const { return renderQueue_; }

    /// The shader of that name, or null when the renderer has none (the caller picks a
    /// fallback). Built-ins: "Standard", "Unlit/Color", "Unlit/Texture", "Unlit/Transparent",
    /// "Legacy Shaders/Diffuse", "Legacy Shaders/Bumped Diffuse",
    /// "Legacy Shaders/Transparent/Diffuse", "Legacy Shaders/Transparent/Bumped Diffuse",
    /// "Particles/Standard Unlit", "Particles/Additive", "Skybox/Procedural", "Water".
    static std::shared_ptr<const Shader> Find(std::string_view name);

  private:
    std::string name_;
    int renderQueue_;
};

using ShaderPtr = std::shared_ptr<const Shader>;

}  // namespace eng
