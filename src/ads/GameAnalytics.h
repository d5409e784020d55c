#pragma once
// The game-analytics calls the game makes (progression, error and ad events), on the recording
// stand-in of the engine layer.
#include <string>

enum class GAProgressionStatus { Start, Complete, Fail };
enum class GAErrorSeverity { Debug, Info, Warning, Error, Critical };
enum class GAAdAction { Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class GAAdType { Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };

class GameAnalytics {
  public:
    /// A progression event, e.g. (Start, "Mode challange Level 3").
    static void NewProgressionEvent(GAProgressionStatus status, const std::string& progression);
    static void NewErrorEvent(GAErrorSeverity severity, const std::string& message);
    /// An advert event, e.g. (Show, Interstitial, "Max", "Max_Interstitial").
    static void NewAdEvent(GAAdAction action, GAAdType adType, const std::string& adSdkName,
                           const std::string& adPlacement);
};
