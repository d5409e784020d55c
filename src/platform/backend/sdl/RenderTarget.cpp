/*
 * Wraps either an off-screen framebuffer with colour and depth-stencil storage or the window's own
 * framebuffer, so that drawing code can bind both alike. Resize makes the off-screen kind and
 * UseWindow switches to the window; each releases what the other mode held. With samples the
 * colour lives in a renderbuffer and color_ stays 0, so it has to be blitted to a single-sampled
 * target before it can be used as a texture.
 */
#include "platform/backend/sdl/RenderTarget.h"

#include <epoxy/gl.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace eng {

RenderTarget::~RenderTarget() {
    Release();
}

// Clearing the names makes a second call harmless and lets a non-zero fbo_ mean that off-screen
// storage exists.
void RenderTarget::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = color_ = colorBuffer_ = depth_ = 0;
    width_ = height_ = samples_ = 0;
    window_ = false;
}

// Owns no GL objects in this mode; a later call while already on the window just updates the size.
void RenderTarget::UseWindow(int width, int height) {
    if (!window_) Release();
    window_ = true;
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

bool RenderTarget::Resize(int width, int height, int samples) {
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    if (samples > 0) {
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        // The driver's limit wins, and fewer than 2 samples means none: asking for 8 where the
        // limit is 4 gives 4, asking for 1 gives 0.
        samples = std::min(samples, static_cast<int>(most));
        if (samples < 2) samples = 0;
    }
    // Compared after clamping, so repeating a request above the limit does not rebuild the target
    // each time.
    if (fbo_ && !window_ && width == width_ && height == height_ && samples == samples_)
        return true;
    Release();
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    if (samples > 0) {
        glGenRenderbuffers(1, &colorBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  colorBuffer_);
    } else {
        glGenTextures(1, &color_);
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    }
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    // The depth buffer must have the same sample count as the colour, or the framebuffer is
    // incomplete.
    if (samples > 0)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width,
                                         height);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        spdlog::error("render: framebuffer {}x{} x{} incomplete (0x{:x})", width, height, samples,
                      status);
        // Leaves the target empty, so the next Resize tries again even with the same arguments.
        Release();
        return false;
    }
    width_ = width;
    height_ = height;
    samples_ = samples;
    return true;
}

// The viewport is set along with the framebuffer because GL keeps it as separate state that would
// otherwise still have the previous target's size.
void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, window_ ? 0 : fbo_);
    glViewport(0, 0, width_, height_);
}

void RenderTarget::BlitToWindow(int width, int height) const {
    if (!fbo_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Filtering only when the sizes differ: a copy of the same size may take the driver's
    // plain copy path.
    const bool same = width == width_ && height == height_;
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Copies colour only, not depth or stencil. Does nothing if this target has no off-screen
// framebuffer, which includes window mode, or if the destination is empty.
void RenderTarget::BlitTo(const RenderTarget& to) const {
    if (!fbo_ || !(to.fbo_ || to.window_)) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.window_ ? 0 : to.fbo_);
    const bool same = width_ == to.width_ && height_ == to.height_;
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, to.width_, to.height_, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// `out` must hold width x height x 4 bytes. GL refuses to read pixels from a multisampled
// framebuffer object, which ends as false here, so blit such a target to a single-sampled one
// first.
bool RenderTarget::ReadRgba(unsigned char* out) const {
    if (!fbo_ && !window_) return false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, window_ ? 0 : fbo_);
    // The back buffer holds the frame just drawn until the swap, after which its contents are
    // undefined.
    if (window_) glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    const size_t row = static_cast<size_t>(width_) * 4;
    // Read into a temporary first, then copied in reverse row order: with height 3, output row 0
    // comes from GL row 2.
    std::vector<unsigned char> pixels(row * static_cast<size_t>(height_));
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL's rows start at the bottom; images start at the top.
    for (int y = 0; y < height_; ++y)
        std::memcpy(out + row * static_cast<size_t>(y),
                    pixels.data() + row * static_cast<size_t>(height_ - 1 - y), row);
    return glGetError() == GL_NO_ERROR;
}

}  // namespace eng
