#pragma once
// The connectivity check and its offline panel, made once at start on a canvas that survives
// scene loads and draws over every scene.
namespace eng {
class Application;
}
class checkInternet;

/// The text of the offline panel.
inline constexpr const char* kOfflineMessage = "No Internet Connection";

/// Builds the check (probing the build settings' ping address) and its hidden panel.
checkInternet& BuildConnectivityCheck(eng::Application& app);
