#pragma once
// Draws an application's frame with OpenGL into a render target of the surface's size, then
// hands it to the window. The application reaches it through a small module that only holds
// a weak pointer, so the renderer (and its context) may go away before the application.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/backend/sdl/RenderTarget.h"
#include "platform/core/MathTypes.h"

namespace eng {

class Application;
class SceneRenderer;
struct RenderFrame;
class SdlWindow;
class UiRenderer;

class GlRenderer {
  public:
    /// Needs a current context; `gles` picks the shader dialect.
    explicit GlRenderer(bool gles);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Makes `app` draw through `renderer` in its Render moment, replacing an earlier one.
    static void Attach(Application& app, const std::shared_ptr<GlRenderer>& renderer);

    /// Size of the drawing surface in pixels; the target follows at the next frame.
    void SetSurfaceSize(int width, int height);
    /// Draws `app`'s frame into the target: the render world's views, then the UI. Runs at
    /// the application's end of frame, after every module has collected what it shows.
    void DrawFrame(Application& app);
    /// Copies the last frame to `window` and swaps.
    void Present(SdlWindow& window);
    /// Draws frames straight into the window instead of a kept target: one full-screen copy
    /// less a frame (a good part of a frame on a software rasteriser), but no screenshots.
    void SetDrawToWindow(bool on);
    /// Writes the last frame drawn as a PNG (fails while drawing straight to the window).
    bool SaveScreenshot(const std::filesystem::path& file, std::string* error) const;

    const RenderTarget& target() const { return target_; }
    /// Draw calls of the last frame (3D and UI).
    int drawCalls() const { return drawCalls_; }
    /// Instanced mesh batches of the last frame.
    int batches() const;
    /// 3D triangles submitted in the last frame: every view (minimaps too) and shadows.
    long triangles() const;
    /// Waits for the GPU at the end of each frame, so timings include the drawing.
    void SetFinishEachFrame(bool on) { finishEachFrame_ = on; }
    bool gles() const { return gles_; }

    /// The colour texture of the off-screen target `name` drawn this frame, or 0.
    unsigned TextureOf(std::string_view name) const;

  private:
    void DrawUi(Application& app, const RenderTarget& out);
    void DrawTextureViews(const RenderFrame& frame);
    /// Whether the window's own framebuffer has a depth buffer (asked once).
    bool WindowHasDepth();

    bool gles_;
    RenderTarget target_;       // the frame as shown: full size, one sample
    RenderTarget window_;       // the window itself, when frames are drawn straight into it
    RenderTarget sceneTarget_;  // the 3D view when it is multisampled or scaled down
    // Off-screen targets of cameras (minimaps), by name.
    std::map<std::string, std::unique_ptr<RenderTarget>, std::less<>> textures_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiRenderer> ui_;
    int surfaceWidth_ = 1280;
    int surfaceHeight_ = 720;
    int drawCalls_ = 0;
    bool finishEachFrame_ = false;
    bool drawToWindow_ = false;
    int windowDepth_ = -1;  // unknown until first asked
};

}  // namespace eng
