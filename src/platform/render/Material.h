#pragma once
// How a surface is drawn: a shader, a colour, a main texture with offset and scale
// (scrolling water moves the offset), emission, a render queue and named float and colour
// properties. Materials are shared by pointer: changing a shared material
// changes every renderer that uses it (Renderer::material() makes a private copy first).
// The common property names map onto the fields: "_Color" -> color, "_MainTex" ->
// mainTexture / offset / scale, "_EmissionColor" -> emissionColor.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/MathTypes.h"
#include "platform/render/Shader.h"

namespace eng {

class Material {
  public:
    /// Unknown shader names are kept (the backend falls back to a default shader).
    explicit Material(std::string_view shaderName = "Standard");
    /// A copy has the same values and a new id.
    Material(const Material& o);
    /// Takes the values of `o`; keeps this material's id.
    Material& operator=(const Material& o);
    Material(Material&&) noexcept = default;
    Material& operator=(Material&&) noexcept = default;

    /// Identity for batching: renderers with the same material id (and mesh) draw together.
    uint64_t id() const { return id_; }

    std::string name;
    Color color = Color::White();
    std::string mainTexture;
    Vec2 mainTextureOffset{0, 0};
    Vec2 mainTextureScale{1, 1};
    Color emissionColor = Color::Black();

    const ShaderPtr& shader() const { return shader_; }
    const std::string& shaderName() const { return shaderName_; }
    void SetShader(ShaderPtr shader);

    /// The explicit queue, else the shader's (Geometry when unknown).
    int renderQueue() const;
    /// Drawn after opaque geometry, back to front (queue above AlphaTest + 50).
    bool isTransparent() const { return renderQueue() > RenderQueue::AlphaTest + 50; }
    void SetTransparent(bool on);

    void SetFloat(std::string_view name, float value);
    /// 0 when absent.
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    /// White when absent.
    Color GetColor(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vec2 offset);
    Vec2 GetTextureOffset(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }

  private:
    uint64_t id_;
    ShaderPtr shader_;
    std::string shaderName_;
    int renderQueue_ = -1;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, Vec4, std::less<>> textureST_;  // scale xy, offset zw
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace eng
