/*
 * Finds cameras through RenderWorld and converts points between world, viewport and screen space.
 * World points pass through the view and projection matrices to viewport coordinates, where 0 to 1
 * spans the camera's rect; the rect and screen size then give pixels. The way back undoes the rect
 * first, then rebuilds the point from the field of view or orthographic size. In viewport and
 * screen points z is the depth ahead of the camera.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "platform/render/RenderWorld.h"

namespace eng {
namespace {

// The screen size lives with the input module's Screen; only its data struct is read here,
// so rendering needs no link to input.
Vec2 ScreenSize() {
    Application* app = Application::TryCurrent();
    Screen::State s = app ? app->Global<Screen::State>() : Screen::State{};
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

}  // namespace

Camera* Camera::main() {
    Application* app = Application::TryCurrent();
    RenderWorld* w = app ? app->GetModule<RenderWorld>() : nullptr;
    return w ? w->MainCamera() : nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    Application* app = Application::TryCurrent();
    RenderWorld* w = app ? app->GetModule<RenderWorld>() : nullptr;
    return w ? w->CamerasInDrawOrder() : std::vector<Camera*>{};
}

void Camera::OnEnable() {
    enableOrder_ = RenderWorld::Of(App()).Add(*this);
}

void Camera::OnDisable() {
    RenderWorld::Of(App()).Remove(*this);
}

int Camera::pixelWidth() const {
    // A texture target is square and ignores rect and screen. The minimum of 1 keeps aspect() from
    // dividing by zero.
    if (!targetTexture.empty()) return std::max(1, targetTextureSize);
    return std::max(1, static_cast<int>(std::lround(ScreenSize().x * rect.z)));
}

int Camera::pixelHeight() const {
    if (!targetTexture.empty()) return std::max(1, targetTextureSize);
    return std::max(1, static_cast<int>(std::lround(ScreenSize().y * rect.w)));
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    return Mat4::View(t.position(), t.rotation());
}

Mat4 Camera::projectionMatrix() const {
    // Far is held against the already raised near: 0 and 0 become 0.0001 and 0.0011, so the depth
    // range is not empty.
    float n = std::max(1e-4f, nearClipPlane), f = std::max(n + 1e-3f, farClipPlane);
    if (orthographic) {
        // The size is half the view's height: 5 at aspect 2 covers 20 by 10 units.
        float h = orthographicSize, w = h * aspect();
        return Mat4::Ortho(-w, w, -h, h, n, f);
    }
    return Mat4::Perspective(fieldOfView, aspect(), n, f);
}

Frustum Camera::frustum() const {
    return Frustum::FromMatrix(projectionMatrix() * worldToCameraMatrix());
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 v = worldToCameraMatrix().MultiplyPoint(world);  // camera space, +Z ahead
    Vec4 clip = projectionMatrix() * Vec4{v.x, v.y, v.z, 1};
    float w = orthographic ? 1.0f : clip.w;
    // A point level with the camera has w = 0 in perspective; this avoids dividing by it.
    if (std::fabs(w) < 1e-9f) w = 1e-9f;
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, v.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 vp = WorldToViewportPoint(world);
    Vec2 s = ScreenSize();
    // With rect.x and rect.z both 0.5 on a screen 1000 wide, viewport x 0.5 lands at pixel 750.
    return {(rect.x + vp.x * rect.z) * s.x, (rect.y + vp.y * rect.w) * s.y, vp.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    Vec2 s = ScreenSize();
    // The floors avoid a division by zero when the rect or the screen has no size.
    float w = std::max(1e-6f, rect.z * s.x), h = std::max(1e-6f, rect.w * s.y);
    return {(screen.x - rect.x * s.x) / w, (screen.y - rect.y * s.y) / h, screen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 vp) const {
    float nx = vp.x * 2 - 1, ny = vp.y * 2 - 1;
    // Half the view's height at that depth: 90 degrees at depth 10 gives 10. In perspective, depth
    // 0 collapses every point onto the camera's position.
    float halfH = orthographic ? orthographicSize : vp.z * std::tan(fieldOfView * kDeg2Rad * 0.5f);
    Vec3 local{nx * halfH * aspect(), ny * halfH, vp.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vec3 vp) const {
    Vec3 onNear = ViewportToWorldPoint({vp.x, vp.y, nearClipPlane});
    // Orthographic rays run parallel, while perspective rays fan out from the camera. Both start
    // on the near plane, so nothing closer is hit.
    Vec3 dir = orthographic ? transform().forward() : onNear - transform().position();
    return Ray(onNear, dir);
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace eng
