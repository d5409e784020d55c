#pragma once
// A simulated body. Dynamic bodies are moved by the solver and write their pose back to the
// Transform after each step; kinematic bodies are moved by the game (MovePosition for a swept
// move that pushes dynamic bodies, or by setting the Transform, which teleports). The solid
// colliders on this object and on descendants without their own Rigidbody form its shape.
// The body is in the world while the component is enabled and its object active.
#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace eng {

enum class ForceMode {
    Force,           ///< newtons, spread over the next step
    Acceleration,    ///< m/s^2, spread over the next step, mass ignored
    Impulse,         ///< N*s, at once
    VelocityChange,  ///< m/s, at once, mass ignored
};

/// Bit flags of Rigidbody::constraints.
enum RigidbodyConstraints : uint32_t {
    kConstraintsNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody : public Component {
  public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    /// Kilograms; values <= 0 are raised to a small positive mass.
    void SetMass(float kg);
    bool isKinematic() const { return isKinematic_; }
    /// Takes effect at the next step (or query); the velocity is kept when it becomes dynamic.
    void SetIsKinematic(bool on);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    /// Linear drag per second (0 = none), as velocity *= 1 / (1 + drag * dt) per step.
    float drag() const { return drag_; }
    float angularDrag() const { return angularDrag_; }
    uint32_t constraints() const { return constraints_; }
    void SetConstraints(uint32_t flags);
    void SetFreezeRotation(bool on);

    /// World velocity in m/s.
    void SetVelocity(Vec3 v);
    /// World angular velocity in radians per second.
    void SetAngularVelocity(Vec3 w);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

    /// Moves the body at the next step. Kinematic: swept, so it pushes what it meets and gets a
    /// velocity; dynamic: a teleport.
    void MovePosition(Vec3 p);

    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

    // --- used by the physics world ---
    struct PendingMove {
        std::optional<Vec3> position;
    };
    /// Takes the move requested since the last step.
    PendingMove TakeMove();
    /// Values set while the body was outside the world, applied when it enters.
    Vec3 storedVelocity() const { return velocity_; }
    Vec3 storedAngularVelocity() const { return angularVelocity_; }

  private:
    void Changed();

    float mass_ = 1.0f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    uint32_t constraints_ = kConstraintsNone;
    Vec3 velocity_{};
    Vec3 angularVelocity_{};
    PendingMove move_;
};

}  // namespace eng
