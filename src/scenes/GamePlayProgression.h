#pragma once
// The free-mode progression widgets of the play scene: on the play controls canvas the
// experience bar, the quest button with its badge, the quest pop-up and the free-mode tutorial
// overlay; on a canvas of their own the quest panel (one row per slot) and the level-up panel.
// The session controller's quest list, tutorial quest and quest creatures come from the quest
// content. Built in every mode; free mode's session shows them.
struct GamePlayControllers;
namespace eng {
class Scene;
class Transform;
}  // namespace eng

/// The widgets that ride on the play controls canvas `controls`.
void BuildProgressionHud(const GamePlayControllers& c, eng::Transform& controls);
/// The quest panel, the level-up panel and the quest content; after BuildProgressionHud.
void BuildProgressionPanels(eng::Scene& scene, const GamePlayControllers& c);
