#pragma once
// The directional light's depth map: an orthographic view along the light that covers the
// shadow distance in front of the camera. Its centre moves in whole texels, so shadow edges
// do not crawl as the camera moves.
#include "platform/core/MathTypes.h"

namespace eng {

class ShadowMap {
  public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// (Re)creates the depth texture at `size` x `size`; false when the driver refuses it.
    bool Ensure(int size);
    /// Fits the light's view around the camera: `lightDir` is where the light shines,
    /// `distance` how far in front of the camera shadows reach (metres).
    void Fit(Vec3 cameraPos, Vec3 cameraForward, Vec3 lightDir, float distance);
    /// Binds the map as the render target and clears it.
    void BeginPass() const;
    const Mat4& viewProjection() const { return viewProjection_; }
    unsigned texture() const { return texture_; }
    int size() const { return size_; }

  private:
    void Release();
    unsigned fbo_ = 0;
    unsigned texture_ = 0;
    int size_ = 0;
    Mat4 viewProjection_;
};

}  // namespace eng
