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
