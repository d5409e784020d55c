#include "platform/render/Material.h"

#include <atomic>

namespace eng {
namespace {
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

Material::Material(ShaderPtr shader) : id_(NextId()), shader_(std::move(shader)) {
    if (shader_) shaderName_ = shader_->name();
}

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
      vectors_(o.vectors_),
      colors_(o.colors_),
      textures_(o.textures_),
      textureST_(o.textureST_),
      keywords_(o.keywords_) {}

Material& Material::operator=(const Material& o) {
    if (this == &o) return *this;
    Material copy(o);
    copy.id_ = id_;
    return *this = std::move(copy);
}

void Material::SetShader(ShaderPtr shader) {
    if (!shader) return;
    shader_ = std::move(shader);
    shaderName_ = shader_->name();
}

int Material::renderQueue() const {
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->renderQueue() : RenderQueue::Geometry;
}

void Material::SetTransparent(bool on) {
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

void Material::SetVector(std::string_view n, Vec4 v) {
    vectors_.insert_or_assign(std::string(n), v);
}

Vec4 Material::GetVector(std::string_view n) const {
    auto it = vectors_.find(n);
    return it == vectors_.end() ? Vec4{} : it->second;
}

void Material::SetTexture(std::string_view n, std::string texture) {
    if (n == kMainTex) {
        mainTexture = std::move(texture);
    } else {
        textures_.insert_or_assign(std::string(n), std::move(texture));
    }
}

std::string Material::GetTexture(std::string_view n) const {
    if (n == kMainTex) return mainTexture;
    auto it = textures_.find(n);
    return it == textures_.end() ? std::string() : it->second;
}

void Material::SetTextureOffset(std::string_view n, Vec2 offset) {
    if (n == kMainTex) {
        mainTextureOffset = offset;
        return;
    }
    auto [it, added] = textureST_.try_emplace(std::string(n), Vec4{1, 1, 0, 0});
    it->second.z = offset.x;
    it->second.w = offset.y;
}

Vec2 Material::GetTextureOffset(std::string_view n) const {
    if (n == kMainTex) return mainTextureOffset;
    auto it = textureST_.find(n);
    return it == textureST_.end() ? Vec2{} : Vec2{it->second.z, it->second.w};
}

void Material::SetTextureScale(std::string_view n, Vec2 scale) {
    if (n == kMainTex) {
        mainTextureScale = scale;
        return;
    }
    auto [it, added] = textureST_.try_emplace(std::string(n), Vec4{1, 1, 0, 0});
    it->second.x = scale.x;
    it->second.y = scale.y;
}

Vec2 Material::GetTextureScale(std::string_view n) const {
    if (n == kMainTex) return mainTextureScale;
    auto it = textureST_.find(n);
    return it == textureST_.end() ? Vec2{1, 1} : Vec2{it->second.x, it->second.y};
}

bool Material::HasProperty(std::string_view n) const {
    return n == kColor || n == kMainTex || n == kEmission || floats_.count(n) ||
           vectors_.count(n) || colors_.count(n) || textures_.count(n) || textureST_.count(n);
}

void Material::EnableKeyword(std::string_view k) {
    keywords_.emplace(k);
}

void Material::DisableKeyword(std::string_view k) {
    auto it = keywords_.find(k);
    if (it != keywords_.end()) keywords_.erase(it);
}

bool Material::IsKeywordEnabled(std::string_view k) const {
    return keywords_.count(k) > 0;
}

}  // namespace eng
