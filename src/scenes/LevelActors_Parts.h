#pragma once
// Helpers shared by the level actors' builders (LevelActors*.cpp).
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace eng {
class NavMeshAgent;
}
struct ActorSpec;
struct LevelSpec;

namespace actors {

eng::MaterialPtr Paint(eng::Color c, eng::Color glow = eng::Color::Black());
/// A drawn part under `parent` at a local position and scale.
eng::GameObject* Part(eng::Transform& parent, const std::string& name, eng::MeshPtr mesh,
                      eng::MaterialPtr paint, eng::Vec3 at, eng::Vec3 scale = eng::Vec3::One());
/// An object under `parent` at world `at`, turned by `yaw` degrees.
eng::GameObject* Place(eng::Transform& parent, const std::string& name, eng::Vec3 at,
                       float yaw = 0);
/// A trigger box of `size` centred on the object (reaching below the water line too).
void TriggerBox(eng::GameObject& go, eng::Vec3 size);
void TriggerSphere(eng::GameObject& go, float radius, float height = 0);
/// A kinematic body, so that something moved by script meets triggers.
void KinematicBody(eng::GameObject& go);
/// Runs `fn` with the player's crocodile when `go` starts (nothing without one).
void WithPlayer(eng::GameObject& go, std::function<void(eng::GameObject&)> fn);
/// Walks the rig of `model` (a model of `go`) at the pace `agent` moves `go`.
void Gait(eng::GameObject& go, eng::GameObject& model, eng::NavMeshAgent& agent);
/// The carrier of a pointer arrow: it floats over the crocodile.
eng::GameObject* ArrowCarrier(eng::Transform& parent, const std::string& name);

/// The police chase and its car, cut scene and officers (LevelActors_Police.cpp).
void PoliceChase(eng::Transform& group, eng::GameObject& root);
void PoliceCar(eng::Transform& group, const ActorSpec& a);
/// The harbour's dock at work: a parked van, work lights, its sounds (LevelActors_Dock.cpp).
void DockWorks(eng::Transform& group, eng::GameObject& root, const ActorSpec& a);

}  // namespace actors
