#include "scenes/art/ProceduralRig.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Renderer.h"

using eng::Mathf::Clamp01;
using eng::Mathf::MoveTowards;

namespace {

// Quat::Euler without the turns about axes whose angle is 0 (most joints bend about one or
// two axes): the same rotation for fewer sines.
eng::Quat EulerTurn(eng::Vec3 deg) {
    eng::Quat q = eng::Quat::Identity();
    bool turned = false;
    auto about = [&](float degrees, eng::Vec3 axis) {
        if (degrees == 0) return;
        const eng::Quat a = eng::Quat::AngleAxis(degrees, axis);
        q = turned ? q * a : a;
        turned = true;
    };
    // Applied about Z, then X, then Y, as Quat::Euler.
    about(deg.y, eng::Vec3::Up());
    about(deg.x, eng::Vec3::Right());
    about(deg.z, eng::Vec3::Forward());
    return q;
}

// Set while a rig whose model carries colliders poses: each of its joints is written every
// frame, also when unchanged, as the physics world may count the writes. Joints of other rigs
// are only written when their angles or offset change (most of a standing body stays still).
bool g_writeUnchanged = false;

}  // namespace

RigJoint::RigJoint(eng::Transform& joint)
    : t(joint), restPosition(joint.localPosition()), restRotation(joint.localRotation()) {}

void RigJoint::Set(eng::Vec3 euler, eng::Vec3 offset) const {
    if (set_ && !g_writeUnchanged && euler == setEuler_ && offset == setOffset_) return;
    eng::Transform* j = t.Get();
    if (!j) return;
    j->SetLocalRotation(restRotation * EulerTurn(euler));
    j->SetLocalPosition(restPosition + offset);
    setEuler_ = euler;
    setOffset_ = offset;
    set_ = true;
}

namespace {

// Slack on a camera's view volume: a camera that moves or turns after the rigs posed (its own
// LateUpdate may come later) still finds posed models at its edges, and so do the shadows
// that models just outside the view throw into it. Metres, and for a perspective view metres
// per metre of distance (a turn of about 6 degrees).
constexpr float kViewSlack = 2.0f;
constexpr float kViewSlackPerMetre = 0.1f;

// The enabled cameras' view volumes, gathered once a frame for every rig.
struct RigViews {
    struct View {
        eng::Frustum frustum;
        eng::Vec3 eye;
        float slackPerMetre;
    };
    long frame = -1;
    bool anyCamera = false;
    std::vector<View> views;

    void Refresh(eng::Application& app) {
        if (frame == app.time().frameCount) return;
        frame = app.time().frameCount;
        views.clear();
        eng::RenderWorld* world = app.GetModule<eng::RenderWorld>();
        if (!world) {
            anyCamera = false;
            return;
        }
        for (const eng::Camera* c : world->CamerasInDrawOrder())
            views.push_back({c->frustum(), c->transform().position(),
                             c->orthographic ? 0.0f : kViewSlackPerMetre});
        anyCamera = !views.empty();
    }

    bool MaySee(eng::Vec3 center, float radius) const {
        for (const View& v : views) {
            const float r = radius + kViewSlack + v.slackPerMetre * Distance(center, v.eye);
            bool inside = true;
            for (const eng::Frustum::Plane& p : v.frustum.planes())
                if (p.SignedDistance(center) < -r) {
                    inside = false;
                    break;
                }
            if (inside) return true;
        }
        return false;
    }
};

float LargestScale(eng::Vec3 s) {
    return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

}  // namespace

void ProceduralRig::MeasureModel() {
    measured_ = true;
    carriesColliders_ = !gameObject().GetComponentsInChildren<eng::Collider>(true).empty();
    const eng::Vec3 origin = transform().position();
    float reach = 0;
    for (const eng::Renderer* r : gameObject().GetComponentsInChildren<eng::Renderer>(true)) {
        const eng::Bounds b = r->bounds();
        reach = std::max(reach, Distance(origin, b.center) + b.extents.Length());
    }
    // Limbs swing out of the rest pose and a dead body rolls over: some room for that.
    const float scale = std::max(LargestScale(transform().lossyScale()), 1e-6f);
    reach_ = reach * 1.5f / scale + 0.5f;
}

bool ProceduralRig::MaybeSeen() const {
    RigViews& views = App().Global<RigViews>();
    views.Refresh(App());
    // Without any camera nothing tells what is seen (tools, tests): pose.
    if (!views.anyCamera) return true;
    return views.MaySee(transform().position(), reach_ * LargestScale(transform().lossyScale()));
}

void ProceduralRig::LateUpdate() {
    if (drive) drive(*this);
    const float dt = App().time().deltaTime();
    time_ += dt;
    // Each state eases in at its own pace: a jaw snaps, a body falls over more slowly.
    speed_ = MoveTowards(speed_, Clamp01(speed), dt * 3.0f);
    swim_ = MoveTowards(swim_, swimming ? 1.0f : 0.0f, dt * 2.5f);
    jaw_ = MoveTowards(jaw_, Clamp01(bite), dt * 8.0f);
    dead_ = MoveTowards(dead_, dead ? 1.0f : 0.0f, dt * 2.0f);
    held_ = MoveTowards(held_, held ? 1.0f : 0.0f, dt * 4.0f);

    Motion m;
    m.dt = dt;
    m.time = time_;
    m.swim = swim_;
    m.held = held_;
    m.dead = dead_;
    m.walk = speed_ * (1 - dead_) * (1 - held_);
    // Swimming strokes keep a slow rhythm even when drifting.
    const float cycles = stepsPerSecond * (0.35f + 0.65f * speed_) * (1 - dead_);
    phase_ = std::fmod(phase_ + dt * cycles * 2 * eng::kPi, 2 * eng::kPi * 64);
    m.phase = phase_;
    Advance(m);

    if (!measured_) MeasureModel();
    posed_ = carriesColliders_ || MaybeSeen();
    if (!posed_) return;
    g_writeUnchanged = carriesColliders_;
    pose.Set({0, 0, 90 * dead_}, {0, deadLift * dead_ - swimSink * swim_ * (1 - dead_), 0});
    jaw.Set({jawOpenDegrees * jaw_ * (1 - dead_ * 0.5f), 0, 0});
    Animate(m);
}
