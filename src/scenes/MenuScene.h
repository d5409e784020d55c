#pragma once
namespace eng {
class Scene;
}
/// "MenuScene": the main menu and the loading screen into play.
void BuildMenuScene(eng::Scene& scene);
