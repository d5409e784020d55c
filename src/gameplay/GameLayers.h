#pragma once
// Layer numbers the game puts its own objects on (an object's layer is a number from 0 to 31;
// everything else stays on layer 0). Physics and cameras filter by them.
namespace gamelayers {

/// The player's crocodile (its root and body), which the fall-off floor watches for.
constexpr int kPlayer = 8;
/// The floor under a level that catches what falls off the world. It is no ground for the
/// crocodile, which falls into it instead of standing on it.
constexpr int kFallOff = 10;

}  // namespace gamelayers
