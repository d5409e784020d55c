#pragma once
// The play scene's screens: the in-play controls canvas ("RCC_Canvas": stick, bars, buttons,
// counters, timer), a further HUD canvas ("HudCanvas": the coin counter), the panels canvas
// (statements, pause menu, end-of-level panels, gift, flash) and the loading root. The
// controllers exist before the first widget is made, and each widget goes into its
// controller's field as it is made, as a designer would drop it on the field in an editor.
// Buttons reach the controllers through their instances at click time.
namespace eng {
class GameObject;
class Scene;
}  // namespace eng
class LevelManger;
class ObjectiveHandler;
class UIManagerObject;

/// The controllers of the play scene whose fields its widgets fill.
struct GamePlayControllers {
    LevelManger& levels;
    UIManagerObject& session;
    ObjectiveHandler& tracker;
};

/// Builds the canvases and their widgets into `c` (the level timer rides on the controls
/// canvas). `player` is the crocodile whose input the on-screen buttons press.
void BuildGamePlayHud(eng::Scene& scene, const GamePlayControllers& c, eng::GameObject* player);
