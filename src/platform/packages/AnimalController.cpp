// Movement of the animal: steering, gaits and sprint, ground, gravity, jumps and swimming.
#include "platform/packages/AnimalController.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/packages/ActionZone.h"
#include "platform/packages/AnimalInput.h"
#include "platform/packages/AttackTrigger.h"
#include "platform/packages/WaterVolume.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {

namespace {
// Drops the vertical part so that camera pitch or a tilted body cannot leak into steering. The
// result is not unit length, so callers normalize it.
Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
// Ground is taken back at once when the animal is this close above it.
constexpr float kSwimExitMargin = 0.15f;
}  // namespace

void AnimalController::Awake() {
    inputComponent_ = GetComponent<AnimalInput>();
    BindAnimationEvents();
}

// Bite volumes also register themselves through FindOwner. RegisterAttackTrigger drops duplicates,
// so it does not matter whose Start runs first.
void AnimalController::Start() {
    for (AttackTrigger* t : gameObject().GetComponentsInChildren<AttackTrigger>(true))
        RegisterAttackTrigger(*t);
}

// Index 0 closes every registered volume. The attack timeout counts down in Update, so it cannot
// be relied on to close them here.
void AnimalController::OnDisable() {
    SetAttackTriggers(0, false);
}

Animator* AnimalController::animator() const {
    return animator_.Get();
}

ActionZone* AnimalController::actionZone() const {
    return zone_.Get();
}

// The axes are clamped separately, so a full diagonal still has a length of about 1.41;
// camera-relative steering caps that itself.
void AnimalController::SetMovement(float horizontal, float vertical) {
    input_ = {std::clamp(horizontal, -1.0f, 1.0f), std::clamp(vertical, -1.0f, 1.0f)};
}

// Input comes before the timers so that releasing the attack button drops a queued attack before
// UpdateTimers could start it. The animator is written last and so sees this frame's movement.
void AnimalController::Update() {
    float dt = App().time().deltaTime();
    if (!animator_) BindAnimationEvents();
    if (AnimalInput* in = inputComponent_.Get(); in && in->isActiveAndEnabled() && !dead_)
        in->ReadInput(*this);
    UpdateTimers(dt);
    // With no time passing the move is skipped, and a requested jump stays pending until the next
    // real step.
    if (dt > 0) Move(dt);
    WriteAnimator();
}

// Lets the ray checks skip the animal's own body. A null collider counts as foreign.
bool AnimalController::IsOwnCollider(const Collider* c) const {
    return c && c->transform().IsChildOf(transform());
}

// Works on a local copy of the position and writes it to the Transform once, at the end. While
// dead, hurt or acting the animal cannot steer and its wanted speed is 0, so after a hit it slows
// down at the acceleration rate. An attack does not lock movement.
void AnimalController::Move(float dt) {
    bool locked = dead_ || hurt() || acting();
    float forward = 0;
    Vec3 heading = locked ? transform().forward() : Steer(dt, &forward);
    // The lock was taken before this line, so an action ended here still holds the animal for this
    // frame and walking starts on the next.
    if (acting() && input_.Length() > 0.2f) EndAction();  // walking away ends an action

    // With the defaults a sprinting run aims for 5 * 1.5 = 7.5 m/s, and backing up at a walk for 2
    // * 0.5 = 1 m/s, with the sign coming from forward.
    float target = swimming_ ? swimSpeed : (gait_ == Gait::Run ? runSpeed : walkSpeed);
    bool wantsSprint = sprintHeld_ && forward > 0.1f && !swimming_;
    sprinting_ = wantsSprint && (!useStamina || stamina > 0);
    if (sprinting_) target *= sprintMultiplier;
    if (forward < 0) target *= 0.5f;  // backing up is slow
    float wanted = locked ? 0.0f : forward * target;
    speed_ = Mathf::MoveTowards(speed_, wanted, acceleration * dt);
    bool running = runDrainsStamina && gait_ == Gait::Run && forward > 0.1f && !swimming_;
    UpdateStamina(dt, sprinting_ || running);

    Vec3 pos = transform().position();
    Vec3 step = AvoidObstacles(heading * (speed_ * dt));
    pos += step;
    UpdateFootsteps(step.Length());
    // Water is settled before gravity: a swimming animal skips UpdateVertical, and one that has
    // just left the water falls or lands in the same frame.
    UpdateWater(pos, dt);
    if (!swimming_) UpdateVertical(pos, dt);
    // Cleared whether or not it was used, so a jump asked for in the air or in water is not saved
    // for later.
    jumpRequested_ = false;
    transform().SetPosition(pos);
}

// Turns the animal and returns its level heading; forwardAmount receives how much of the target
// speed to use. It can be negative only without a camera, where v is passed straight through.
Vec3 AnimalController::Steer(float dt, float* forwardAmount) {
    float h = input_.x, v = alwaysForward ? 1.0f : input_.y;
    float turn = (swimming_ ? swimTurnSpeed : turnSpeed) * dt;
    Transform* cam = cameraRelative ? cameraTransform.Get() : nullptr;
    if (!cam) {
        if (h != 0) transform().Rotate({0, h * turn, 0}, true);
        *forwardAmount = v;
        return Flat(transform().forward()).Normalized();
    }
    // The stick points where to go, seen from the camera; the animal turns that way and
    // moves along its own heading, so it walks in arcs rather than sliding.
    Vec3 f = Flat(cam->forward()).Normalized(), r = Flat(cam->right()).Normalized();
    Vec3 wish = f * v + r * h;
    float amount = std::min(1.0f, wish.Length());
    // Below this the stick counts as centred, which also keeps a near-zero vector out of
    // LookRotation.
    if (amount > 0.01f) {
        Quat want = Quat::LookRotation(wish.Normalized());
        transform().SetRotation(RotateTowards(transform().rotation(), want, turn));
    }
    Vec3 heading = Flat(transform().forward()).Normalized();
    // Speed follows the cosine of the angle still to turn: 60 degrees off gives half speed, and 90
    // or more gives none, so the animal turns on the spot first.
    float along = amount > 0.01f ? Dot(heading, wish.Normalized()) : 0.0f;
    *forwardAmount = amount * std::max(0.0f, along);
    return heading;
}

// The first pass may bend the move along a wall and the second tests the bent move. If that is
// blocked too, as in a corner, the animal stays where it is.
Vec3 AnimalController::AvoidObstacles(Vec3 d) const {
    float len = d.Length();
    if (len < 1e-5f) return d;
    PhysicsWorld& world = PhysicsWorld::Current();
    Vec3 origin = transform().position() + Vec3::Up() * obstacleCheckHeight;
    // On a slope the ray runs along the ground, so the top of a ramp is not taken for a wall.
    Vec3 n = grounded_ ? groundNormal_ : Vec3::Up();
    for (int pass = 0; pass < 2; ++pass) {
        len = d.Length();
        if (len < 1e-5f) return {};
        Vec3 dir = d / len;
        // Only the ray is tilted onto the ground plane; the move itself stays level and
        // UpdateVertical sets the height.
        Vec3 along = (dir - n * Dot(dir, n)).Normalized();
        if (along.SqrLength() > 0.5f) dir = along;
        bool blocked = false;
        for (const RaycastHit& hit : world.RaycastAll(origin, dir, len + bodyRadius, ~0u, false)) {
            if (IsOwnCollider(hit.collider.Get())) continue;
            // The up component is the cosine of the slope, so 0.6 lets the animal walk up to about
            // 53 degrees.
            if (hit.normal.y >= walkableNormalY) continue;  // a slope to walk up
            // Slide along the obstacle: drop the part of the move that goes into it.
            Vec3 wall = Flat(hit.normal).Normalized();
            if (wall.SqrLength() < 1e-6f) break;  // floor or ceiling, not a wall
            // For example, a move of (0.1, 0, 0.1) against a wall with normal (-1, 0, 0) becomes
            // (0, 0, 0.1).
            d -= wall * Dot(d, wall);
            blocked = true;
            break;
        }
        if (!blocked) return d;
    }
    return {};
}

// The ray starts above the feet, so ground slightly higher than them, such as a step, is found as
// well. When nothing is found the outputs keep the caller's values.
bool AnimalController::FindGround(Vec3 feet, float below, float* groundY, Vec3* normal) const {
    Vec3 origin = feet + Vec3::Up() * groundCheckHeight;
    auto hits = PhysicsWorld::Current().RaycastAll(origin, -Vec3::Up(), groundCheckHeight + below,
                                                   groundLayers, false);
    for (const RaycastHit& hit : hits) {
        if (IsOwnCollider(hit.collider.Get())) continue;
        *groundY = hit.point.y;
        if (normal) *normal = hit.normal;
        return true;
    }
    return false;
}

void AnimalController::UpdateVertical(Vec3& pos, float dt) {
    if (jumpRequested_ && grounded_ && !dead_) {
        verticalSpeed_ = jumpSpeed;
        grounded_ = false;
        SetTrigger("Jump");
        onJump.Invoke();
    }
    // Standing still adds no gravity. After walking off a ledge the first frame only clears
    // grounded_, and the fall begins on the next.
    if (!grounded_ || verticalSpeed_ > 0) verticalSpeed_ -= gravity * dt;
    // Lengthens the ray by this frame's drop so that a fast fall cannot skip the ground: at 30 m/s
    // and 1/60 s it reaches 0.4 + 0.5 = 0.9 m below the feet.
    float fall = std::max(0.0f, -verticalSpeed_ * dt);
    float groundY = 0;
    bool found = FindGround(pos, groundSnapDistance + fall, &groundY, &groundNormal_);
    float next = pos.y + verticalSpeed_ * dt;
    // Snapping needs a speed that is not upward. A jump rises only about 0.1 m in its first frame,
    // well within the snap distance, and would be cancelled at once.
    if (found && verticalSpeed_ <= 0 && next <= groundY + groundSnapDistance) {
        pos.y = groundY;  // on the ground or close enough to snap down to it
        verticalSpeed_ = 0;
        grounded_ = true;
    } else {
        pos.y = next;
        grounded_ = false;
    }
}

void AnimalController::UpdateWater(Vec3& pos, float dt) {
    WaterVolume* w = WaterVolume::At(App(), pos);
    water_ = w;
    float surface = w ? w->surfaceHeight() : 0.0f;
    float groundY = -1e9f;
    bool hasGround = FindGround(pos, swimDepth + 2.0f, &groundY);
    // Deep enough when the bottom lies swimDepth below the surface (or cannot be found).
    bool deep = w && (!hasGround || surface - groundY >= swimDepth);
    // By default swimming starts with the feet 0.2 m under in water 0.7 m deep, and ends when the
    // bottom is less than 0.55 m down. Between the two depths the state is kept, so it does not
    // flicker near the shore.
    if (!swimming_ && deep && surface - pos.y >= swimDepth - swimFloatDepth) {
        swimming_ = true;
        verticalSpeed_ = 0;
        grounded_ = false;
        onSwimStart.Invoke();
    } else if (swimming_ &&
               (!w || (hasGround && surface - groundY < swimDepth - kSwimExitMargin))) {
        swimming_ = false;
        onSwimEnd.Invoke();
    }
    if (!swimming_) return;
    float floatY = surface - swimFloatDepth;
    // Keeps the feet from sinking into the bottom where the water is shallower than the float
    // depth.
    if (hasGround) floatY = std::max(floatY, groundY);
    pos.y = Mathf::MoveTowards(pos.y, floatY, 3.0f * dt);
}

void AnimalController::UpdateStamina(float dt, bool spending) {
    if (!useStamina) return;
    if (!spending) {
        stamina = std::min(maxStamina, stamina + staminaRegen * dt);
        return;
    }
    // Remembered so that onExhausted fires only on the frame in which stamina reaches zero, not on
    // each empty frame after it.
    bool had = stamina > 0;
    stamina = std::max(0.0f, stamina - staminaDrain * dt);
    if (!had || stamina > 0) return;
    if (runDrainsStamina && gait_ == Gait::Run) gait_ = Gait::Walk;
    onExhausted.Invoke();
}

void AnimalController::UpdateFootsteps(float distance) {
    if (!grounded_ || swimming_ || strideLength <= 0) return;
    strideTravelled_ += distance;
    if (strideTravelled_ < strideLength) return;
    // Keeps the remainder so that steps stay evenly spaced: 1.25 m travelled with a 1.2 m stride
    // leaves 0.05 m. A very long move still gives one event.
    strideTravelled_ = std::fmod(strideTravelled_, strideLength);
    if (footstepEffects) onFootstep.Invoke();
}

// The ray starts searchHeight above the animal and runs twice that far down, covering both
// directions. On failure neither the position nor the fall changes.
bool AnimalController::SnapToGround(float searchHeight) {
    Vec3 pos = transform().position();
    float groundY = 0;
    Vec3 high = pos + Vec3::Up() * searchHeight;
    if (!FindGround(high, searchHeight * 2, &groundY, &groundNormal_)) return false;
    pos.y = groundY;
    transform().SetPosition(pos);
    verticalSpeed_ = 0;
    grounded_ = true;
    return true;
}

// Parameters the controller lacks are skipped, so simpler animators work too. Vertical and
// Horizontal carry the stick input, not the actual motion.
void AnimalController::WriteAnimator() const {
    Animator* a = animator();
    if (!a) return;
    auto setF = [a](const char* n, float v) {
        if (a->HasParameter(n)) a->SetFloat(n, v);
    };
    auto setB = [a](const char* n, bool v) {
        if (a->HasParameter(n)) a->SetBool(n, v);
    };
    setF("Speed", speed_);
    setF("Vertical", input_.y);
    setF("Horizontal", input_.x);
    setB("Grounded", grounded_);
    setB("Swim", swimming_);
    setB("Death", dead_);
    if (a->HasParameter("Gait")) a->SetInteger("Gait", gait_ == Gait::Run ? 1 : 0);
}

void AnimalController::SetTrigger(const char* name) const {
    if (Animator* a = animator(); a && a->HasParameter(name)) a->SetTrigger(name);
}

void AnimalController::EnterActionZone(ActionZone& zone) {
    zone_ = &zone;
}

void AnimalController::ExitActionZone(const ActionZone& zone) {
    // Zones can overlap: after entering A and then B, leaving A must not clear B.
    if (zone_.Id() == zone.Id()) zone_.Reset();
}

bool AnimalController::UseActionZone() {
    ActionZone* z = zone_.Get();
    if (!z || !z->isActiveAndEnabled() || dead_) return false;
    return z->Use(*this);
}

}  // namespace eng
