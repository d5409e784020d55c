/*
 * Turns a RenderFrame into GL calls, one camera view after another. Draw picks the views that
 * belong to the target. DrawView then gathers the sun, the shadow choice and the shader variant in
 * a ViewState, fits the shadow map, uploads the instances into one buffer and issues the passes.
 * The order is binding: UploadInstances culls casters against the fitted light box, and
 * RenderShadowMap and DrawMeshBatch draw from the ranges it records. LookOf derives program,
 * pattern and GL state from a material's names and properties. The GL context must be current for
 * all of it, construction and destruction included.
 */
#include "platform/backend/sdl/SceneRenderer.h"

#include <epoxy/gl.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "platform/backend/sdl/RenderTarget.h"
#include "platform/core/GameObject.h"
#include "platform/render/Frustum.h"
#include "platform/render/QualitySettings.h"

namespace eng {

namespace {

// How a material is drawn, read from its shader name and the common property names.
struct Look {
    // The defaults describe an opaque lit mesh without a pattern; LookOf changes only what the
    // material calls for.
    MeshProgram program = MeshProgram::Lit;
    int pattern = 0;
    GLenum depthFunc = GL_LEQUAL;
    bool depthTest = true;
    bool depthWrite = true;
    int cull = 2;  // 0 off, 1 front, 2 back, as "_Cull" counts
    bool additive = false;
    float gloss = 0;
};

// Goes through unsigned char because std::tolower is undefined for negative values, which a plain
// char holding a non-ASCII byte can be.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Case-sensitive, so callers pass text that went through Lower and a lower-case word.
bool Has(const std::string& s, std::string_view word) {
    return s.find(word) != std::string::npos;
}

// Picks a procedural pattern from words in the texture name; 0 means none. The first match wins,
// so the order of the tests matters: "Grass_Tile" gives 6, not 2, and "SandBrick" gives 7, not 5.
// Values from kFirstDetailPattern up are the fine ground and wall patterns that DrawMeshBatch may
// drop, so a new pattern has to be numbered on the right side of that limit.
int PatternOf(const std::string& texture) {
    if (texture.empty()) return 0;
    const std::string t = Lower(texture);
    if (Has(t, "grass")) return 6;
    if (Has(t, "sand")) return 7;
    if (Has(t, "mud")) return 8;
    if (Has(t, "concrete") || Has(t, "pavement")) return 9;
    if (Has(t, "asphalt")) return 10;
    if (Has(t, "check")) return 1;
    if (Has(t, "grid") || Has(t, "tile")) return 2;
    if (Has(t, "brick") || Has(t, "wall")) return 5;
    if (Has(t, "stripe") || Has(t, "road") || Has(t, "wood") || Has(t, "plank")) return 4;
    return 3;  // grass, sand, dirt, rock ... a gentle noise
}

// The common engine's CompareFunction values.
GLenum DepthFuncOf(float f) {
    // Adding a half rounds the stored float to the nearest whole value, so 7.9999 still selects
    // case 8. The value 4, and numbers outside the list, end in GL_LEQUAL.
    switch (static_cast<int>(f + 0.5f)) {
        case 1:
            return GL_NEVER;
        case 2:
            return GL_LESS;
        case 3:
            return GL_EQUAL;
        case 5:
            return GL_GREATER;
        case 6:
            return GL_NOTEQUAL;
        case 7:
            return GL_GEQUAL;
        case 8:
            return GL_ALWAYS;
        default:
            return GL_LEQUAL;
    }
}

// Settles the program first, from the shader name (water also from the texture name), then lets
// explicit properties override the state that follows from it. The branches are ordered: a shader
// called "Unlit/Water" becomes Water because that test comes first.
Look LookOf(const Material& m, bool transparent) {
    Look k;
    const std::string shader = Lower(m.shaderName());
    const std::string tex = Lower(m.mainTexture);
    if (Has(shader, "water") || Has(tex, "water")) {
        k.program = MeshProgram::Water;
    } else if (Has(shader, "xray") || Has(shader, "x-ray") || Has(shader, "fresnel") ||
               Has(shader, "rim") || Has(shader, "hologram")) {
        k.program = MeshProgram::Xray;
        k.additive = true;
        k.cull = 0;
    } else if (Has(shader, "unlit") || Has(shader, "particles/") || Has(shader, "sprites/")) {
        k.program = MeshProgram::Unlit;
        k.additive = Has(shader, "additive");
    } else {
        k.gloss = Has(shader, "standard") ? 0.25f : 0.0f;
    }
    // Water keeps pattern 0, whatever its texture is called.
    if (k.program != MeshProgram::Water) k.pattern = PatternOf(m.mainTexture);
    if (m.HasProperty("_Glossiness")) k.gloss = std::clamp(m.GetFloat("_Glossiness"), 0.0f, 1.0f);
    // Blended and additive surfaces leave depth alone by default, so that what is drawn behind
    // them later is not rejected. An explicit _ZWrite wins over this.
    k.depthWrite = !transparent && !k.additive;
    if (m.HasProperty("_ZWrite")) k.depthWrite = m.GetFloat("_ZWrite") > 0.5f;
    if (m.HasProperty("_ZTest")) {
        k.depthFunc = DepthFuncOf(m.GetFloat("_ZTest"));
        // GL_ALWAYS passes every fragment, so the test is simply switched off in ApplyState.
        k.depthTest = k.depthFunc != GL_ALWAYS;
    }
    if (m.HasProperty("_Cull")) k.cull = std::clamp(static_cast<int>(m.GetFloat("_Cull")), 0, 2);
    return k;
}

// Sets depth, culling and blending in full for each batch, switching off what is not wanted as
// well, so no state leaks from the batch, sky or shadow pass before it.
void ApplyState(const Look& k, bool transparent) {
    if (k.depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(k.depthFunc);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(k.depthWrite ? GL_TRUE : GL_FALSE);
    if (k.cull == 0) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(k.cull == 1 ? GL_FRONT : GL_BACK);
    }
    // Additive takes precedence over transparent: the colour is added whole, without being
    // weighted by alpha.
    if (k.additive) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
    } else if (transparent) {
        glEnable(GL_BLEND);
        // Alpha gets its own factors so that an opaque target stays opaque. Drawing alpha 0.5 over
        // 1 gives 0.5 + 1 * 0.5 = 1; with GL_SRC_ALPHA for both it would drop to 0.25 + 0.5 =
        // 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
}

Vec3 Rgb(Color c, float scale = 1.0f) {
    return {c.r * scale, c.g * scale, c.b * scale};
}

Vec3 Mix(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}

// The code serves twice: as MeshVariant::fogMode, which selects the program, and as the first
// component of uFogParams. Both must come from here to agree.
int FogModeCode(const RenderSettings& s) {
    if (!s.fog) return 0;
    switch (s.fogMode) {
        case FogMode::Linear:
            return 1;
        case FogMode::Exponential:
            return 2;
        case FogMode::ExponentialSquared:
            return 3;
    }
    return 0;
}

// SetViewUniforms takes the first four in frame order, not the nearest or brightest.
constexpr int kMaxPointLights = 4;
// Going past this limit costs speed only: a program that no longer fits in the list gets its view
// uniforms set again for each batch.
constexpr int kMaxPrograms = 48;        // mesh programs one view can use (far more than levels do)
constexpr int kFirstDetailPattern = 6;  // grass, sand, mud, concrete, asphalt (PatternOf)
// Counted in Draw calls for the screen, about ten seconds at 60 frames a second.
constexpr long kSweepEveryFrames = 600;

}  // namespace

struct SceneRenderer::ViewState {
    // The state of one DrawView call. It borrows the frame and the view, so it must not outlive
    // that call.
    const RenderFrame* frame = nullptr;
    const CameraView* view = nullptr;
    Mat4 viewProjection;
    Sun sun;
    bool shadows = false;
    MeshVariant variant;  // the view's shadows, point lights and fog; each batch adds the rest
    // Programs whose view uniforms are set for this view.
    const GlShader* prepared[kMaxPrograms] = {};
    // Uniform values stay with a GL program, so setting them once per view is enough. The next
    // view overwrites them, which is why the list starts empty each time.
    int preparedCount = 0;
    bool Prepared(const GlShader* s) const {
        return std::find(prepared, prepared + preparedCount, s) != prepared + preparedCount;
    }
};

// Builds the shaders and the particle vertex layout. A shader failure is logged once here and
// makes Draw return at once; the other objects are still created, so the destructor needs no
// special case.
SceneRenderer::SceneRenderer(bool gles) : gles_(gles) {
    std::string error;
    ok_ = shaders_.Build(gles, &error);
    if (!ok_) spdlog::error("render: scene shaders failed, the 3D view is not drawn: {}", error);
    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleVbo_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    for (GLuint i = 0; i < 2; ++i) {
        glEnableVertexAttribArray(i);
        // One particle is 8 floats: attribute 0 reads the position and size at byte 0, attribute 1
        // the colour at byte 16. The call also records the bound buffer in the vertex array, so
        // DrawParticles only has to refill particleVbo_.
        glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                              reinterpret_cast<void*>(i * 4 * sizeof(float)));
        // Advances once per instance instead of once per vertex, so the four corners of a quad
        // share one particle's data.
        glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);
}

SceneRenderer::~SceneRenderer() {
    if (particleVbo_) glDeleteBuffers(1, &particleVbo_);
    if (particleVao_) glDeleteVertexArrays(1, &particleVao_);
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

// The light named in the settings wins when it is active, even over a brighter one. Otherwise the
// directional light with the highest intensity is taken, the first of equals. With neither,
// present stays false and the colour black. The direction is the way the light travels and need
// not have unit length; the uniform setters normalize it.
SceneRenderer::Sun SceneRenderer::FindSun(const RenderFrame& frame) const {
    Sun sun;
    const LightData* best = nullptr;
    if (const Light* l = frame.settings.sun.Get(); l && l->isActiveAndEnabled()) {
        sun.present = true;
        sun.direction = l->transform().forward();
        sun.color = Rgb(l->color, l->intensity);
        sun.shadows = l->shadows != LightShadows::None;
        sun.soft = l->shadows == LightShadows::Soft;
        sun.strength = l->shadowStrength;
        return sun;
    }
    for (const LightData& l : frame.lights)
        if (l.type == LightType::Directional && (!best || l.intensity > best->intensity)) best = &l;
    if (!best) return sun;
    sun.present = true;
    sun.direction = best->direction;
    sun.color = Rgb(best->color, best->intensity);
    sun.shadows = best->shadows != LightShadows::None;
    sun.soft = best->shadows == LightShadows::Soft;
    return sun;
}

void SceneRenderer::Draw(const RenderFrame& frame, const RenderTarget& target,
                         std::string_view texture) {
    if (!ok_) return;
    // Only the screen's pass counts, so texture views drawn in the same frame do not make the
    // sweep come sooner.
    if (texture.empty() && ++framesDrawn_ % kSweepEveryFrames == 0) meshes_.Sweep();
    glFrontFace(GL_CW);  // front faces wind clockwise on screen (left-handed world)
    for (const CameraView& view : frame.views)
        if (view.targetTexture == texture && !view.covered) DrawView(frame, view, target);
    // Leaves the caller with no vertex array bound, culling and blending off and depth writes on;
    // particles, for one, end with depth writes disabled.
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// Fills one buffer for the whole view: opaque instances, transparent ones, then a second copy of
// the shadow casters. Opaque batches of 3 and 2 instances and a transparent one of 4 give
// firstInstance_ {0, 3, 5}, and casters start at 9. Each call replaces the previous view's
// contents, so a view must be drawn before the next one uploads.
void SceneRenderer::UploadInstances(const CameraView& view, bool shadows) {
    instances_.clear();
    firstInstance_.clear();
    shadowRanges_.clear();
    auto push = [&](const DrawInstance& d) {
        GlMeshCache::Instance inst;
        std::copy(d.world.m, d.world.m + 16, inst.model);
        inst.color[0] = d.color.r;
        inst.color[1] = d.color.g;
        inst.color[2] = d.color.b;
        inst.color[3] = d.color.a;
        instances_.push_back(inst);
    };
    for (const auto* batches : {&view.opaque, &view.transparent})
        for (const DrawBatch& b : *batches) {
            // Recorded for empty batches too, because DrawView walks this list in step with the
            // batches.
            firstInstance_.push_back(instances_.size());
            for (const DrawInstance& d : b.instances) push(d);
        }
    // The shadow casters follow: only those inside the light's box, which covers the shadow
    // distance, not the whole view.
    if (shadows) {
        // Valid only once Fit has run for this view.
        const Frustum box = Frustum::FromMatrix(shadowMap_.viewProjection());
        for (const DrawBatch& b : view.opaque) {
            Range r{instances_.size(), 0};
            if (b.castShadows && b.mesh) {
                const Bounds local = b.mesh->bounds();
                for (const DrawInstance& d : b.instances)
                    if (box.Intersects(local.Transformed(d.world))) {
                        push(d);
                        ++r.count;
                    }
            }
            // Pushed even with a count of 0: RenderShadowMap looks ranges up by the index of the
            // opaque batch.
            shadowRanges_.push_back(r);
        }
    }
    if (!instances_.empty()) meshes_.UploadInstances(instances_.data(), instances_.size());
}

void SceneRenderer::DrawView(const RenderFrame& frame, const CameraView& view,
                             const RenderTarget& target) {
    const int W = target.width(), H = target.height();
    // The rect holds fractions of the target, measured from the lower left as glViewport expects.
    // On a 1280 x 720 target, x 0.75 and width 0.25 give 960 and 320. Width and height are kept at
    // 1 or more.
    const int x = static_cast<int>(view.rect.x * W), y = static_cast<int>(view.rect.y * H);
    const int w = std::max(1, static_cast<int>(view.rect.z * W));
    const int h = std::max(1, static_cast<int>(view.rect.w * H));

    ViewState vs;
    vs.frame = &frame;
    vs.view = &view;
    vs.viewProjection = view.projection * view.view;
    vs.sun = FindSun(frame);
    const QualityLevel& q = QualitySettings::current();
    vs.variant.vertexLit = !q.perPixelLighting;
    // Ensure stands last so that the map is requested only when the light and the quality level
    // want shadows. If it fails, the view is drawn without them.
    vs.shadows = vs.sun.present && vs.sun.shadows && q.perPixelLighting &&
                 q.shadows != ShadowQuality::Disable && q.shadowDistance > 0 &&
                 shadowMap_.Ensure(q.shadowResolution);

    // 0 is no shadows, 1 hard, 2 soft. Soft needs both a soft light and ShadowQuality::All; either
    // one missing gives 1.
    vs.variant.shadows = !vs.shadows ? 0 : vs.sun.soft && q.shadows == ShadowQuality::All ? 2 : 1;
    // Per-pixel point lights only where the quality level asks for pixel lights.
    vs.variant.pointLights =
        q.pixelLightCount > 0 &&
        std::any_of(frame.lights.begin(), frame.lights.end(),
                    [](const LightData& l) { return l.type != LightType::Directional; });
    vs.variant.fogMode = FogModeCode(frame.settings);
    if (vs.shadows)
        shadowMap_.Fit(view.position, view.rotation * Vec3::Forward(), vs.sun.direction,
                       q.shadowDistance);
    // Has to follow Fit, whose light box decides which casters are uploaded.
    UploadInstances(view, vs.shadows);
    if (vs.shadows) {
        RenderShadowMap(view);
        // The shadow pass rendered into the shadow map, so the target is bound again before the
        // viewport is set and anything is cleared.
        target.Bind();
    }
    glViewport(x, y, w, h);
    // glClear ignores the viewport; without the scissor it would wipe the views already drawn
    // elsewhere on the target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    // glClear obeys the depth mask, which particles of an earlier view may have left off; the
    // depth would then not be cleared.
    glDepthMask(GL_TRUE);
    switch (view.clearFlags) {
        case CameraClearFlags::Skybox:
            glClear(GL_DEPTH_BUFFER_BIT);  // the sky fills what the opaque meshes leave
            break;
        case CameraClearFlags::SolidColor:
            glClearColor(view.background.r, view.background.g, view.background.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    glDisable(GL_SCISSOR_TEST);

    // Runs on from the opaque into the transparent batches, matching the order of firstInstance_.
    // It advances even for batches that DrawMeshBatch skips.
    size_t batch = 0;
    for (const DrawBatch& b : view.opaque) DrawMeshBatch(b, firstInstance_[batch++], vs);
    if (view.clearFlags == CameraClearFlags::Skybox) DrawSky(frame, vs);
    for (const DrawBatch& b : view.transparent) DrawMeshBatch(b, firstInstance_[batch++], vs);
    for (const ParticleDraw& p : view.particles) DrawParticles(p, vs);
}

// Takes the gradient from the render settings; a skybox material can replace the top and ground
// colours, while the horizon stays with the settings.
void SceneRenderer::DrawSky(const RenderFrame& frame, const ViewState& vs) {
    const RenderSettings& s = frame.settings;
    Vec3 top = Rgb(s.skyTopColor), horizon = Rgb(s.skyHorizonColor), ground = Rgb(s.skyBottomColor);
    if (const Material* sky = s.skybox.get()) {
        if (sky->HasProperty("_SkyTint")) top = Rgb(sky->GetColor("_SkyTint"));
        if (sky->HasProperty("_GroundColor")) ground = Rgb(sky->GetColor("_GroundColor"));
    }
    GlShader& sh = vs.variant.vertexLit ? shaders_.plainSky : shaders_.sky;
    sh.Use();
    sh.SetMatrix("uInvViewProj", vs.viewProjection.Inverse().m);
    sh.Set("uZenith", top);
    sh.Set("uHorizon", horizon);
    sh.Set("uGround", ground);
    // Negated, since the light's direction points away from the sun.
    sh.Set("uSunDir", -vs.sun.direction.Normalized());
    sh.Set("uSunColor", vs.sun.present ? vs.sun.color * 0.6f : Vec3{});
    // Drawn after the opaque meshes on the far plane, so only the pixels they left uncovered
    // are shaded.
    glEnable(GL_DEPTH_TEST);
    // The cleared depth equals the far plane, so GL_LESS would reject the sky everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // No attributes are read for the three vertices, but a core profile still demands a bound
    // vertex array.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    ++stats_.drawCalls;
}

// Draws the casters of the opaque batches as the light sees them; transparent batches cast no
// shadow. Relies on the ranges and instances of the UploadInstances call for this same view.
void SceneRenderer::RenderShadowMap(const CameraView& view) {
    shadowMap_.BeginPass();
    GlShader& sh = shaders_.depth;
    sh.Use();
    sh.SetMatrix("uViewProj", shadowMap_.viewProjection().m);
    // Scale 1 and offset 0: texture coordinates pass unchanged.
    sh.Set("uMainST", Color(1, 1, 0, 0));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Both sides are drawn, so open or single-sided meshes cast shadows from either direction.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the light, so that lit surfaces do not shadow
    // themselves. ApplyState does not touch this offset, hence the disable after the loop.
    glPolygonOffset(1.5f, 3.0f);
    for (size_t i = 0; i < view.opaque.size(); ++i) {
        const Range& r = shadowRanges_[i];
        if (r.count == 0) continue;
        const GlMeshCache::Entry* e = meshes_.Get(view.opaque[i].mesh);
        if (!e) continue;
        meshes_.DrawInstanced(*e, r.first, r.count);
        ++stats_.drawCalls;
        stats_.triangles += static_cast<long>(e->indexCount / 3) * r.count;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Sets what stays the same for all batches of a view. DrawMeshBatch calls it with the program in
// use, on that program's first batch in the view.
void SceneRenderer::SetViewUniforms(GlShader& s, ViewState& vs) {
    const RenderSettings& rs = vs.frame->settings;
    const CameraView& v = *vs.view;
    s.SetMatrix("uViewProj", vs.viewProjection.m);
    s.SetMatrix("uLightViewProj", shadowMap_.viewProjection().m);
    s.Set("uCameraPos", v.position);
    s.Set("uFogColor", rs.fogColor);
    s.Set("uFogParams", Color(static_cast<float>(FogModeCode(rs)), rs.fogDensity,
                              rs.fogStartDistance, rs.fogEndDistance));
    // Hemisphere light: the ambient colour, brighter and bluer from the sky, darker below.
    const Vec3 ambient = Rgb(rs.ambientLight, rs.ambientIntensity);
    // With ambient 0.5, sky 1.0 and intensity 1, a channel becomes (0.5 + 0.5 * 0.3) * 1.15 =
    // 0.7475.
    s.Set("uSkyColor", Mix(ambient, Rgb(rs.skyTopColor, rs.ambientIntensity), 0.3f) * 1.15f);
    s.Set("uEquatorColor", ambient);
    s.Set("uGroundColor", Mix(ambient, Rgb(rs.skyBottomColor, rs.ambientIntensity), 0.3f) * 0.6f);
    s.Set("uLightDir", vs.sun.direction.Normalized());
    s.Set("uLightColor", vs.sun.present ? vs.sun.color : Vec3{});
    // A texture unit, not a texture: DrawMeshBatch binds the map to GL_TEXTURE1.
    s.Set("uShadowMap", 1);
    // The size of one shadow map texel in texture coordinates, 1/1024 for a map of 1024; the max
    // avoids dividing by zero.
    s.Set("uShadowTexel", 1.0f / static_cast<float>(std::max(1, shadowMap_.size())));
    int points = 0;
    for (const LightData& l : vs.frame->lights) {
        if (l.type == LightType::Directional || points >= kMaxPointLights) continue;
        std::string i = std::to_string(points++);
        s.Set(("uPointPos[" + i + "]").c_str(), l.position);
        s.Set(("uPointColor[" + i + "]").c_str(), Rgb(l.color, l.intensity));
        s.Set(("uPointRange[" + i + "]").c_str(), std::max(0.01f, l.range));
    }
    s.Set("uPointCount", points);
}

// Draws b.instances.size() instances starting at `first` in the uploaded buffer. A batch without
// instances, material, mesh entry or program is skipped and not counted.
void SceneRenderer::DrawMeshBatch(const DrawBatch& b, size_t first, ViewState& vs) {
    if (b.instances.empty() || !b.material) return;
    const GlMeshCache::Entry* e = meshes_.Get(b.mesh);
    if (!e) return;
    const Material& m = *b.material;
    const Look look = LookOf(m, b.transparent);
    // Lower texture quality (a texture limit) keeps the patterns that draw shapes (windows,
    // bricks, planks) and leaves out the fine detail textures of ground and walls.
    const bool detail = look.pattern >= kFirstDetailPattern;
    MeshVariant variant = vs.variant;
    variant.program = look.program;
    // With a texture limit of 1, grass (6) becomes 0 while brick (5) is kept.
    variant.pattern = detail && QualitySettings::current().textureLimit > 0 ? 0 : look.pattern;
    GlShader* program = shaders_.Mesh(variant);
    if (!program) return;
    GlShader& s = *program;
    s.Use();
    if (!vs.Prepared(program)) {
        SetViewUniforms(s, vs);
        if (vs.preparedCount < kMaxPrograms) vs.prepared[vs.preparedCount++] = program;
    }
    s.Set("uMainST", Color(m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                           m.mainTextureOffset.y));
    s.Set("uEmission", m.emissionColor);
    s.Set("uGloss", look.gloss);
    s.Set("uWorldTile", m.HasProperty("_WorldTile") ? m.GetFloat("_WorldTile") : 0.0f);
    s.Set("uRimPower", m.HasProperty("_RimPower") ? std::max(0.1f, m.GetFloat("_RimPower")) : 2.0f);
    // Zero strength lets a batch that receives no shadows share the program of those that do.
    s.Set("uShadowStrength", vs.shadows && b.receiveShadows ? vs.sun.strength : 0.0f);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, vs.shadows ? shadowMap_.texture() : 0);
    // Unit 0 is made active again so that later texture binds do not replace the shadow map on
    // unit 1.
    glActiveTexture(GL_TEXTURE0);
    ApplyState(look, b.transparent);
    meshes_.DrawInstanced(*e, first, static_cast<int>(b.instances.size()));
    ++stats_.drawCalls;
    ++stats_.batches;
    stats_.instances += static_cast<int>(b.instances.size());
    stats_.triangles +=
        static_cast<long>(e->indexCount / 3) * static_cast<long>(b.instances.size());
}

// Draws one particle system as camera-facing quads in a single instanced call. Its uniforms are
// set each time, outside the prepared list that mesh programs use.
void SceneRenderer::DrawParticles(const ParticleDraw& p, ViewState& vs) {
    // Arrays of unequal length are cut to the shortest: 100 positions and 98 sizes draw 98
    // particles.
    const size_t n = std::min({p.positions.size(), p.colors.size(), p.sizes.size()});
    if (n == 0) return;
    particleData_.resize(n * 8);
    for (size_t i = 0; i < n; ++i) {
        float* d = &particleData_[i * 8];
        d[0] = p.positions[i].x;
        d[1] = p.positions[i].y;
        d[2] = p.positions[i].z;
        d[3] = p.sizes[i];
        Color c = p.colors[i];
        if (p.material)
            c = {c.r * p.material->color.r, c.g * p.material->color.g, c.b * p.material->color.b,
                 c.a * p.material->color.a};
        d[4] = c.r;
        d[5] = c.g;
        d[6] = c.b;
        d[7] = c.a;
    }
    const bool additive = p.material && Has(Lower(p.material->shaderName()), "additive");
    GlShader* program = shaders_.Particle(vs.variant.fogMode);
    if (!program) return;
    GlShader& s = *program;
    s.Use();
    const RenderSettings& rs = vs.frame->settings;
    s.SetMatrix("uViewProj", vs.viewProjection.m);
    s.Set("uCamRight", vs.view->rotation * Vec3::Right());
    s.Set("uCamUp", vs.view->rotation * Vec3::Up());
    s.Set("uCameraPos", vs.view->position);
    s.Set("uFogColor", rs.fogColor);
    s.Set("uFogParams", Color(static_cast<float>(FogModeCode(rs)), rs.fogDensity,
                              rs.fogStartDistance, rs.fogEndDistance));
    s.Set("uAdditive", additive ? 1 : 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Opaque geometry still hides particles, but they do not hide one another. The mask stays off
    // until the next view or the end of Draw.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    if (additive)
        glBlendFunc(GL_ONE, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleData_.size() * sizeof(float)),
                 particleData_.data(), GL_STREAM_DRAW);
    // Four strip vertices form the quad; uCamRight and uCamUp give its axes.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(n));
    ++stats_.drawCalls;
    stats_.particles += static_cast<int>(n);
}

}  // namespace eng
