#pragma once
// A framebuffer frames are drawn into: a colour texture (or multisampled colour) and a depth
// buffer. Drawing off the window's own buffer keeps the last frame readable after the swap
// (screenshots) and works the same in a hidden window.
namespace eng {

class RenderTarget {
  public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// (Re)creates the buffers when the size or the sample count changed (0: a plain colour
    /// texture; more: multisampled, clamped to what the driver offers); false when the driver
    /// refuses them.
    bool Resize(int width, int height, int samples = 0);
    /// Makes this target the window's own framebuffer of that size (no texture, nothing
    /// kept after the swap).
    void UseWindow(int width, int height);
    bool isWindow() const { return window_; }
    void Bind() const;
    int width() const { return width_; }
    int height() const { return height_; }
    unsigned framebuffer() const { return fbo_; }
    int samples() const { return samples_; }
    /// The colour texture (0 when multisampled), for drawing the target in the UI.
    unsigned texture() const { return color_; }
    /// Copies the colour to the window's framebuffer, scaled to `width` x `height`.
    void BlitToWindow(int width, int height) const;
    /// Copies (resolving samples, scaling if the sizes differ) the colour into `to`, which may
    /// be the window.
    void BlitTo(const RenderTarget& to) const;
    /// Reads the colour as RGBA8 rows, top row first (the window's: its back buffer).
    bool ReadRgba(unsigned char* out) const;

  private:
    void Release();
    unsigned fbo_ = 0;
    unsigned color_ = 0;        // texture, without samples
    unsigned colorBuffer_ = 0;  // multisampled renderbuffer
    unsigned depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
    bool window_ = false;
};

}  // namespace eng
