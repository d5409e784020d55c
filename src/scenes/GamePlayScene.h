#pragma once
namespace eng {
class Scene;
}
/// "GamePlay": the play scene.
void BuildGamePlayScene(eng::Scene& scene);
