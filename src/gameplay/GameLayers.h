#pragma once
// Layer numbers the game puts its own objects on (an object's layer is a number from 0 to 31;
// everything else stays on layer 0). Physics and cameras filter by them.
namespace gamelayers {

/// Every canvas of the play scene; the screen-space camera draws this layer alone and the
/// world cameras leave it out.
constexpr int kUi = 5;
/// The reward crocodile shown on the level-complete panel, drawn by its own camera.
constexpr int kPreview = 9;
/// The player's crocodile (its root and body), which the fall-off floor watches for.
constexpr int kPlayer = 8;
/// The floor under a level that catches what falls off the world. It is no ground for the
/// crocodile, which falls into it instead of standing on it.
constexpr int kFallOff = 10;

}  // namespace gamelayers
