/*
 * Stores a material's values and routes access by name: a few known names reach the public fields,
 * the rest go to sorted maps. Construction and copying draw a fresh id from a shared counter,
 * while copy assignment keeps the old one, so a material that takes over another's values stays in
 * its own batch.
 */
#include "platform/render/Material.h"

#include <atomic>

namespace eng {
namespace {
// Atomic, so materials created on different threads still get distinct ids.
uint64_t NextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}
constexpr std::string_view kColor = "_Color";
constexpr std::string_view kMainTex = "_MainTex";
constexpr std::string_view kEmission = "_EmissionColor";
}  // namespace

Material::Material(std::string_view shaderName)
    : id_(NextId()), shader_(Shader::Find(shaderName)), shaderName_(shaderName) {}

Material::Material(const Material& o)
    : name(o.name),
      color(o.color),
      mainTexture(o.mainTexture),
      mainTextureOffset(o.mainTextureOffset),
      mainTextureScale(o.mainTextureScale),
      emissionColor(o.emissionColor),
      id_(NextId()),
      shader_(o.shader_),
      shaderName_(o.shaderName_),
      renderQueue_(o.renderQueue_),
      floats_(o.floats_),
      colors_(o.colors_),
      textureST_(o.textureST_) {}

Material& Material::operator=(const Material& o) {
    if (this == &o) return *this;
    // Copying first means a failed allocation leaves this material unchanged. The copy's fresh id
    // is then overwritten, so the move puts our own id back.
    Material copy(o);
    copy.id_ = id_;
    return *this = std::move(copy);
}

void Material::SetShader(ShaderPtr shader) {
    // Null is ignored, which keeps the shader and its stored name in step.
    if (!shader) return;
    shader_ = std::move(shader);
    shaderName_ = shader_->name();
}

int Material::renderQueue() const {
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->renderQueue() : RenderQueue::Geometry;
}

void Material::SetTransparent(bool on) {
    // Both cases set an explicit queue, so SetTransparent(false) forces Geometry and does not
    // return to the shader's own queue.
    renderQueue_ = on ? RenderQueue::Transparent : RenderQueue::Geometry;
}

void Material::SetFloat(std::string_view n, float v) {
    floats_.insert_or_assign(std::string(n), v);
}

float Material::GetFloat(std::string_view n) const {
    auto it = floats_.find(n);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetColor(std::string_view n, Color v) {
    if (n == kColor) {
        color = v;
    } else if (n == kEmission) {
        emissionColor = v;
    } else {
        colors_.insert_or_assign(std::string(n), v);
    }
}

Color Material::GetColor(std::string_view n) const {
    if (n == kColor) return color;
    if (n == kEmission) return emissionColor;
    auto it = colors_.find(n);
    return it == colors_.end() ? Color::White() : it->second;
}

void Material::SetTextureOffset(std::string_view n, Vec2 offset) {
    if (n == kMainTex) {
        mainTextureOffset = offset;
        return;
    }
    // An existing entry keeps its scale; a new one starts at scale 1, 1, so just the offset
    // changes.
    auto [it, added] = textureST_.try_emplace(std::string(n), Vec4{1, 1, 0, 0});
    it->second.z = offset.x;
    it->second.w = offset.y;
}

Vec2 Material::GetTextureOffset(std::string_view n) const {
    if (n == kMainTex) return mainTextureOffset;
    auto it = textureST_.find(n);
    return it == textureST_.end() ? Vec2{} : Vec2{it->second.z, it->second.w};
}

bool Material::HasProperty(std::string_view n) const {
    return n == kColor || n == kMainTex || n == kEmission || floats_.count(n) || colors_.count(n) ||
           textureST_.count(n);
}

}  // namespace eng
