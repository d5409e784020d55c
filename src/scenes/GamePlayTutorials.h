#pragma once
// The tutorials' pieces of the play scene: the step panel of the first mission levels with
// its pointing hands, the viewpoint explanation and the attack-hint point of level 2, the
// control kept out of level 1, and the hint drawer. They sit on the play controls canvas, so
// that the statement and the end-of-level panels hide them with the controls.
namespace eng {
class Transform;
}
struct GamePlayControllers;

/// Builds them into the controls canvas `controls`; after the controls they point at.
void BuildGamePlayTutorials(const GamePlayControllers& c, eng::Transform& controls);
