#pragma once
// Pieces that several scenes share.
namespace eng {
class Scene;
class LoadingScreen;
}  // namespace eng

/// A loading screen with its hidden panel, bar, label and spinning fill icon.
eng::LoadingScreen* BuildLoadingScreen(eng::Scene& scene);
