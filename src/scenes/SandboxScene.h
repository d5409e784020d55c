#pragma once
// "Sandbox": a small test ground for the animal and NPC packages, built in code. Ground with
// a navigation mesh, a pond between two ramps, fences, the player animal with its input and
// free-look camera, a few NPC animals that wander, flee or chase, and a crate that breaks when
// bitten. Straight ahead of the spawn (+z) lie the pond, then a grazing sheep and the crate,
// so a script can run, tire, swim and bite by holding one axis.
// Log lines for tests: "Sandbox: tired", "Sandbox: swim start", "Sandbox: swim end",
// "Sandbox: bite hit <name>", "Sandbox: <name> died", "Sandbox: prop exploded".
namespace eng {
class Scene;
}

void BuildSandboxScene(eng::Scene& scene);
