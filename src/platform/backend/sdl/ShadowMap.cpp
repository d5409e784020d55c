/*
 * Keeps a depth texture with its framebuffer and works out the light's matrix for drawing into it.
 * Ensure has to succeed first: Fit takes its texel size from size_ and BeginPass draws into fbo_.
 * BeginPass leaves its framebuffer and viewport set, so the caller must restore its own.
 */
#include "platform/backend/sdl/ShadowMap.h"

#include <epoxy/gl.h>
#include <spdlog/spdlog.h>

#include <cmath>

namespace eng {

ShadowMap::~ShadowMap() {
    Release();
}

void ShadowMap::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (texture_) glDeleteTextures(1, &texture_);
    fbo_ = texture_ = 0;
    size_ = 0;
}

bool ShadowMap::Ensure(int size) {
    size = std::clamp(size, 256, 4096);
    // The size is clamped before this test, so asking for 8192 again finds the 4096 map and keeps
    // it.
    if (fbo_ && size == size_) return true;
    Release();
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    GLenum none = GL_NONE;
    // There is no colour attachment, so colour drawing and reading are switched off.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        spdlog::warn("render: no shadow map ({}x{} incomplete); drawing without shadows", size,
                     size);
        Release();
        return false;
    }
    size_ = size;
    return true;
}

void ShadowMap::Fit(Vec3 cameraPos, Vec3 cameraForward, Vec3 lightDir, float distance) {
    // With a unit-length forward, a distance of 40 gives a radius of 20 and a centre 20 ahead,
    // reaching from 0 to 40 along the view.
    const float radius = std::max(1.0f, distance * 0.5f);
    Vec3 center = cameraPos + cameraForward * radius;
    Vec3 dir = lightDir.Normalized();
    if (dir.SqrLength() < 0.5f) dir = {0, -1, 0};
    // Up would be almost parallel to a nearly vertical light and could not fix the rotation.
    Quat rot = Quat::LookRotation(dir, std::fabs(dir.y) > 0.99f ? Vec3::Forward() : Vec3::Up());
    // Snap the centre to texels in the light's plane.
    const float texel = 2.0f * radius / static_cast<float>(std::max(1, size_));
    // This view sits at the world's origin, so the texel grid does not move with the camera. With
    // radius 20 and size 2048 a texel is about 0.0195, and x = 1.03 snaps to about 1.0156.
    Mat4 toLight = Mat4::View({0, 0, 0}, rot);
    Vec3 lc = toLight.MultiplyPoint(center);
    lc.x = std::floor(lc.x / texel) * texel;
    lc.y = std::floor(lc.y / texel) * texel;
    center = toLight.Inverse().MultiplyPoint(lc);
    const float depthRange = radius * 4.0f;  // casters behind the area still throw shadows
    Vec3 eye = center - dir * (depthRange * 0.5f);
    viewProjection_ =
        Mat4::Ortho(-radius, radius, -radius, radius, 0.0f, depthRange) * Mat4::View(eye, rot);
}

void ShadowMap::BeginPass() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace eng
