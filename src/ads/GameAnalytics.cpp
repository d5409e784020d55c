/*
 * Translates the game's GA enums into what AnalyticsRecorder takes and forwards each event to the
 * current recorder. Progression and error events become engine enums, while advert events become
 * text. The overloads of ToEngine and Name are picked by argument type, so every call site reads
 * alike. Nothing is kept between calls.
 */
#include "ads/GameAnalytics.h"

#include "platform/sdk/AnalyticsRecorder.h"

namespace {

eng::ProgressionStatus ToEngine(GAProgressionStatus s) {
    switch (s) {
        case GAProgressionStatus::Start:
            return eng::ProgressionStatus::Start;
        case GAProgressionStatus::Complete:
            return eng::ProgressionStatus::Complete;
        case GAProgressionStatus::Fail:
            return eng::ProgressionStatus::Fail;
    }
    // The switch has no default, which lets a compiler warn about an enumerator left out; a value
    // without a case ends up here and counts as Start.
    return eng::ProgressionStatus::Start;
}

eng::ErrorSeverity ToEngine(GAErrorSeverity s) {
    switch (s) {
        case GAErrorSeverity::Debug:
            return eng::ErrorSeverity::Debug;
        case GAErrorSeverity::Info:
            return eng::ErrorSeverity::Info;
        case GAErrorSeverity::Warning:
            return eng::ErrorSeverity::Warning;
        case GAErrorSeverity::Error:
            return eng::ErrorSeverity::Error;
        case GAErrorSeverity::Critical:
            return eng::ErrorSeverity::Critical;
    }
    // A severity without a case is still reported, as Error, rather than dropped.
    return eng::ErrorSeverity::Error;
}

}  // namespace

void GameAnalytics::NewProgressionEvent(GAProgressionStatus status,
                                        const std::string& progression) {
    eng::AnalyticsRecorder::Current().Progression(ToEngine(status), progression);
}

void GameAnalytics::NewErrorEvent(GAErrorSeverity severity, const std::string& message) {
    eng::AnalyticsRecorder::Current().Error(ToEngine(severity), message);
}

namespace {

// These strings are what the recorder receives, so changing one changes the recorded data even
// though the enum stays the same.
const char* Name(GAAdAction a) {
    switch (a) {
        case GAAdAction::Clicked:
            return "Clicked";
        case GAAdAction::Show:
            return "Show";
        case GAAdAction::FailedShow:
            return "FailedShow";
        case GAAdAction::RewardReceived:
            return "RewardReceived";
        case GAAdAction::Request:
            return "Request";
        case GAAdAction::Loaded:
            return "Loaded";
    }
    // Keeps the result a valid string for a value without a case, so the event still goes out.
    return "?";
}

const char* Name(GAAdType t) {
    switch (t) {
        case GAAdType::Video:
            return "Video";
        case GAAdType::RewardedVideo:
            return "RewardedVideo";
        case GAAdType::Playable:
            return "Playable";
        case GAAdType::Interstitial:
            return "Interstitial";
        case GAAdType::OfferWall:
            return "OfferWall";
        case GAAdType::Banner:
            return "Banner";
    }
    return "?";
}

}  // namespace

// Show with Interstitial is recorded as "Show" and "Interstitial", followed by the SDK name and
// placement unchanged.
void GameAnalytics::NewAdEvent(GAAdAction action, GAAdType adType, const std::string& adSdkName,
                               const std::string& adPlacement) {
    eng::AnalyticsRecorder::Current().Ad(Name(action), Name(adType), adSdkName, adPlacement);
}
