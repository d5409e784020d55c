#pragma once
// The player's crocodile: the animal package's locomotion with the game's input, damage
// handler and bite volumes, the predator controller with its bite points and effects, an
// animator whose clips call the strike stages, and the look of the selected crocodile.
#include "platform/core/MathTypes.h"
#include "platform/input/Key.h"

namespace eng {
class GameObject;
class Scene;
class Transform;
}  // namespace eng
class OrbitFreeLookCamera;

/// Attack identifiers of the crocodile's clips: 1..3 random bites, 4 the strike.
inline constexpr int kStrikeAttackId = 4;

/// Builds the crocodile under `parent` (tag "Player"), wearing the selected crocodile's skin
/// and accessories. It is active; place it before its first frame.
eng::GameObject* BuildPlayerCrocodile(eng::Scene& scene, eng::Transform* parent);

/// Makes `rig` the crocodile's follow camera with the victory orbit, and steers the crocodile
/// relative to it.
OrbitFreeLookCamera& AddFollowCamera(eng::GameObject& rig, eng::GameObject& crocodile);

/// The target button on the controls `canvas` ("TargetButton", with its hand hint "Hand"):
/// shown while a victim is within its attacking distance of the crocodile, it picks the
/// nearest one and strikes it. Key kStrikeKey (a gamepad's right trigger) presses it.
eng::GameObject* AddTargetButton(eng::Transform& canvas, eng::GameObject& crocodile);
inline constexpr eng::Key kStrikeKey = eng::Key::Q;

/// Starts the strike on the crocodile's current Target: it lunges at it and plays the strike
/// clip. False when there is no target or the crocodile is busy or dead.
bool StartStrike(eng::GameObject& crocodile);
