#pragma once
// A view into the scene. View space looks down +Z (left-handed, as the world); projection
// uses GL clip depth. Screen points are pixels from the bottom-left corner of the screen,
// viewport points run 0..1 over the camera's rect; the z of both is the distance in front
// of the camera along its forward axis.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/render/Frustum.h"

namespace eng {

enum class CameraClearFlags : uint8_t { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
  public:
    float depth = 0;            ///< draw order: lower first, so the highest ends on top
    float fieldOfView = 60.0f;  ///< vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  ///< half the view height, metres
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
    uint32_t cullingMask = ~0u;  ///< bit per layer
    /// Normalized rect of the screen the camera draws into: x, y, width, height.
    Vec4 rect{0, 0, 1, 1};
    /// Name of an off-screen target (minimaps); empty draws to the screen. A UI image shows it
    /// with the sprite "rt:NAME" ("rt:NAME circle" for a round one).
    std::string targetTexture;
    /// Side of the square off-screen target, pixels.
    int targetTextureSize = 256;

    /// The highest-depth enabled camera tagged "MainCamera", else the highest-depth enabled
    /// camera, else null.
    static Camera* main();
    /// Enabled cameras in draw order (depth, then the order they were enabled).
    static std::vector<Camera*> allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u); }

    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;
    Frustum frustum() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    /// A ray from the near plane through the point, pointing away from the camera.
    Ray ViewportPointToRay(Vec3 viewport) const;
    Ray ScreenPointToRay(Vec3 screen) const;

    void OnEnable() override;
    void OnDisable() override;

    uint64_t enableOrder() const { return enableOrder_; }

  private:
    uint64_t enableOrder_ = 0;
};

}  // namespace eng
