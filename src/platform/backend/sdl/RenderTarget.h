#pragma once
// The framebuffer every frame is drawn into: a colour texture and a depth buffer of the
// surface's size. Drawing off the window's own buffer keeps the last frame readable after
// the swap (screenshots) and works the same in a hidden window.
namespace eng {

class RenderTarget {
  public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// (Re)creates the buffers when the size changed; false when the driver refuses them.
    bool Resize(int width, int height);
    void Bind() const;
    int width() const { return width_; }
    int height() const { return height_; }
    unsigned framebuffer() const { return fbo_; }
    /// Copies the colour to the window's framebuffer, scaled to `width` x `height`.
    void BlitToWindow(int width, int height) const;
    /// Reads the colour as RGBA8 rows, top row first.
    bool ReadRgba(unsigned char* out) const;

  private:
    void Release();
    unsigned fbo_ = 0;
    unsigned color_ = 0;
    unsigned depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace eng
