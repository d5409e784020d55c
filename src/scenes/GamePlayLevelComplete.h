#pragma once
// The level-complete panel of the play scene, on a canvas of its own above the other panels:
// the time the level took, the coin reward with its count-up, the swinging multiplier pin
// and its video button, and the Next / Replay / Home buttons, shown after the count-up.
struct GamePlayControllers;
class LevelCompleteScript;
namespace eng {
class Scene;
class Transform;
}  // namespace eng

/// Builds the panel (inactive) into `c.session.levelCompleteMenu`; needs the session's
/// loading root and the follow camera made first.
void BuildLevelCompletePanel(eng::Scene& scene, const GamePlayControllers& c);

/// The first screen, the extra offers (GamePlayLevelComplete_Offers.cpp), inactive, into
/// `panel`'s offer members; with its preview stage and camera.
void BuildOfferScreen(eng::Scene& scene, eng::Transform& window, LevelCompleteScript& panel);
