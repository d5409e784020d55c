#pragma once
namespace eng {
class Scene;
}
/// Build position 0: the services that survive scene loads, and the splash that opens the menu.
void BuildSplashScene(eng::Scene& scene);
