#pragma once
// The panels canvas of the play scene: the objective statements, the pause menu, the
// end-of-level panels (complete, fail, continue, time up), the gift confirmation, the
// level-complete banner, the time-up text and the full-screen flash; and the loading root that
// carries the loading screen. Panels start hidden; each goes into its controller's field as it
// is made.
namespace eng {
class Scene;
}
struct GamePlayControllers;
class TimeController;

void BuildGamePlayPanels(eng::Scene& scene, const GamePlayControllers& c,
                         TimeController& countdown);
