#pragma once
// Pieces that several scenes share.
namespace eng {
class Scene;
class LoadingScreen;
class Transform;
}  // namespace eng

/// A loading screen with its hidden panel, bar, label and spinning fill icon.
eng::LoadingScreen* BuildLoadingScreen(eng::Scene& scene);
/// Hides the pointer while a gamepad plays and `parent` is shown (the HUD's buttons and stick
/// are the mouse's otherwise); it comes back when `parent` goes.
void AddPadPointer(eng::Transform& parent);
