#pragma once
// The mission levels the tutorials belong to, read by the tutorials and by the scene that
// builds their pieces.
namespace tutorial {

/// Opens the step tutorial by itself, and keeps the jump button out.
inline constexpr int kStepsLevel = 1;
/// The viewpoint, the target button's hand and the attack hint.
inline constexpr int kViewpointLevel = 2;
/// Replays steps 1 and 2; finishing them here stores the mission tutorial as done.
inline constexpr int kLastLevel = 3;

}  // namespace tutorial
