#include "platform/backend/sdl/GlRenderer.h"

#include <epoxy/gl.h>
#include <malloc.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/backend/sdl/SceneRenderer.h"
#include "platform/backend/sdl/Screenshot.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/backend/sdl/UiRenderer.h"
#include "platform/core/Application.h"
#include "platform/core/EngineModule.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderWorld.h"

namespace eng {

namespace {

// The application's side of the renderer: draws while the renderer exists, at the end of
// the frame (after the frame's destructions); the render world collects its views when the
// draw asks for them.
class RenderHook final : public EngineModule {
  public:
    std::weak_ptr<GlRenderer> renderer;
    void EndOfFrame() override {
        if (auto r = renderer.lock()) r->DrawFrame(Application::Current());
    }
};

// A software rasteriser allocates its binned triangles afresh every frame, megabytes with
// many models, and frees them at the end; by default the C heap hands such a free top back
// to the system at once and takes it back, page fault by page fault, the next frame (a sixth
// of a frame with 1,000 models). A drawing process keeps up to this much freed heap instead.
constexpr int kKeptFreeHeapBytes = 64 << 20;

void KeepFreedHeap() {
#ifdef M_TRIM_THRESHOLD
    static const bool once = [] { return mallopt(M_TRIM_THRESHOLD, kKeptFreeHeapBytes) == 1; }();
    (void)once;
#endif
}

}  // namespace

GlRenderer::GlRenderer(bool gles)
    : gles_(gles),
      scene_(std::make_unique<SceneRenderer>(gles)),
      ui_(std::make_unique<UiRenderer>(gles)) {
    KeepFreedHeap();
    ui_->SetTextureLookup([this](std::string_view name) { return TextureOf(name); });
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Attach(Application& app, const std::shared_ptr<GlRenderer>& renderer) {
    app.Module<RenderHook>().renderer = renderer;
    if (!renderer) return;
    renderer->ui_->InstallMetrics(app);
    auto text = [](GLenum what) {
        const GLubyte* s = glGetString(what);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
    };
    GraphicsDevice::Set(app, text(GL_RENDERER), text(GL_VENDOR));
}

void GlRenderer::SetSurfaceSize(int width, int height) {
    surfaceWidth_ = std::max(1, width);
    surfaceHeight_ = std::max(1, height);
}

void GlRenderer::SetDrawToWindow(bool on) {
    drawToWindow_ = on;
}

void GlRenderer::DrawFrame(Application& app) {
    drawCalls_ = 0;
    // The frame is composed where it is shown: the window itself, or a target kept for
    // screenshots and copied to the window by Present.
    if (drawToWindow_)
        window_.UseWindow(surfaceWidth_, surfaceHeight_);
    else if (!target_.Resize(surfaceWidth_, surfaceHeight_))
        return;
    RenderTarget& out = drawToWindow_ ? window_ : target_;
    // The quality level's anti-aliasing and render scale apply to the 3D view; the UI is
    // always drawn at the surface's full size.
    const QualityLevel& q = QualitySettings::current();
    const float scale = std::clamp(q.renderScale, 0.25f, 1.0f);
    const bool scaled = scale < 0.999f;
    const int samples = scaled ? 0 : q.antiAliasing;
    // The 3D view gets a target of its own when it is scaled or multisampled, or when the
    // window it would be drawn into has no depth buffer; otherwise it is drawn into `out`.
    const bool bareWindow = out.isWindow() && !WindowHasDepth();
    RenderTarget* view = &out;
    if ((scaled || samples > 1 || bareWindow) &&
        sceneTarget_.Resize(static_cast<int>(std::lround(surfaceWidth_ * scale)),
                            static_cast<int>(std::lround(surfaceHeight_ * scale)), samples) &&
        (scaled || sceneTarget_.samples() > 1 || bareWindow))
        view = &sceneTarget_;
    scene_->ResetStats();
    if (RenderWorld* world = app.GetModule<RenderWorld>()) DrawTextureViews(world->frame());
    view->Bind();
    // Without a camera the screen is black, as it is in the common engine.
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (RenderWorld* world = app.GetModule<RenderWorld>()) {
        scene_->Draw(world->frame(), *view);
        drawCalls_ = scene_->stats().drawCalls;
    }
    if (view != &out) view->BlitTo(out);
    out.Bind();
    DrawUi(app, out);
    if (finishEachFrame_) glFinish();
}

bool GlRenderer::WindowHasDepth() {
    if (windowDepth_ < 0) {
        GLint bits = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH,
                                              GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
        windowDepth_ = bits > 0 ? 1 : 0;
        if (!windowDepth_)
            spdlog::info(
                "render: the window has no depth buffer; the 3D view is drawn aside "
                "and copied in");
    }
    return windowDepth_ == 1;
}

void GlRenderer::DrawTextureViews(const RenderFrame& frame) {
    for (const CameraView& v : frame.views) {
        if (v.targetTexture.empty()) continue;
        auto& target = textures_[v.targetTexture];
        if (!target) target = std::make_unique<RenderTarget>();
        if (!target->Resize(std::max(1, v.pixelWidth), std::max(1, v.pixelHeight))) continue;
        target->Bind();
        glClearColor(0, 0, 0, 1);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        scene_->Draw(frame, *target, v.targetTexture);
    }
}

unsigned GlRenderer::TextureOf(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() || !it->second ? 0 : it->second->texture();
}

void GlRenderer::DrawUi(Application& app, const RenderTarget& out) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    drawCalls_ += ui_->Draw(app, out.width(), out.height());
    glDepthMask(GL_TRUE);
}

void GlRenderer::Present(SdlWindow& window) {
    if (!drawToWindow_) {
        int w = 0, h = 0;
        window.DrawableSize(&w, &h);
        target_.BlitToWindow(w, h);
    }
    window.Swap();
}

long GlRenderer::triangles() const {
    return scene_->stats().triangles;
}

int GlRenderer::batches() const {
    return scene_->stats().batches;
}

bool GlRenderer::SaveScreenshot(const std::filesystem::path& file, std::string* error) const {
    if (drawToWindow_) {
        if (error) *error = "screenshot: frames are drawn straight to the window, none is kept";
        return false;
    }
    return Screenshot::Save(target_, file, error);
}

}  // namespace eng
