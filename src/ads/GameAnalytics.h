#pragma once
// The game-analytics calls the game makes (progression and error events), on the recording
// stand-in of the engine layer.
#include <string>

enum class GAProgressionStatus { Start, Complete, Fail };
enum class GAErrorSeverity { Debug, Info, Warning, Error, Critical };

class GameAnalytics {
  public:
    /// A progression event, e.g. (Start, "Mode challange Level 3").
    static void NewProgressionEvent(GAProgressionStatus status, const std::string& progression);
    static void NewErrorEvent(GAErrorSeverity severity, const std::string& message);
};
