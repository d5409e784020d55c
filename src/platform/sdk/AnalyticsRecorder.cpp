/*
 * Turns four kinds of analytics calls into one event shape, keeps each event in memory and hands
 * its JSON text on. The public calls differ only in which field carries which text, and all end in
 * Record(), which writes to the file if one is open, calls the listener if one is set, and stores
 * the event last. ToJsonLine() relies on the same field layout that those calls fill in, so the
 * two must change together.
 */
#include "platform/sdk/AnalyticsRecorder.h"

#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"

namespace eng {

AnalyticsRecorder& AnalyticsRecorder::Current() {
    return Application::Current().Module<AnalyticsRecorder>();
}

// Closing a stream that has no open file sets its fail bit, so the flags are cleared before the
// new attempt is checked. Append mode keeps lines from earlier runs. file_ is set even when
// opening fails, so file() tells which path was asked for, not that it is being written.
void AnalyticsRecorder::Open(const std::filesystem::path& file) {
    out_.close();
    out_.clear();
    file_ = file;
    out_.open(file, std::ios::app);
    if (!out_)
        spdlog::warn("analytics: cannot append to '{}'; events stay in memory", file.string());
}

void AnalyticsRecorder::Design(std::string name,
                               std::vector<std::pair<std::string, std::string>> params) {
    Record({AnalyticsEvent::Kind::Design, std::move(name), {}, std::move(params)});
}

void AnalyticsRecorder::Progression(ProgressionStatus status, std::string text) {
    Record({AnalyticsEvent::Kind::Progression, std::move(text), StatusName(status), {}});
}

void AnalyticsRecorder::Error(ErrorSeverity severity, std::string message) {
    Record({AnalyticsEvent::Kind::Error, std::move(message), SeverityName(severity), {}});
}

void AnalyticsRecorder::Ad(std::string action, std::string adType, std::string sdkName,
                           std::string placement) {
    // The placement takes the name field and the action takes status, so Count() on Ad events
    // counts by placement, not by action.
    Record({AnalyticsEvent::Kind::Ad,
            std::move(placement),
            std::move(action),
            {{"adType", std::move(adType)}, {"sdk", std::move(sdkName)}}});
}

int AnalyticsRecorder::Count(AnalyticsEvent::Kind kind, std::string_view name) const {
    int n = 0;
    for (const AnalyticsEvent& e : events_)
        if (e.kind == kind && e.name == name) ++n;
    return n;
}

const char* AnalyticsRecorder::StatusName(ProgressionStatus s) {
    switch (s) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    return "?";
}

const char* AnalyticsRecorder::SeverityName(ErrorSeverity s) {
    switch (s) {
        case ErrorSeverity::Debug:
            return "Debug";
        case ErrorSeverity::Info:
            return "Info";
        case ErrorSeverity::Warning:
            return "Warning";
        case ErrorSeverity::Error:
            return "Error";
        case ErrorSeverity::Critical:
            return "Critical";
    }
    return "?";
}

std::string AnalyticsRecorder::ToJsonLine(const AnalyticsEvent& e) {
    // The ordered variant keeps keys as inserted, so "type" comes first in each line; plain json
    // would sort them by name.
    nlohmann::ordered_json j;
    switch (e.kind) {
        case AnalyticsEvent::Kind::Design:
            j["type"] = "design";
            j["name"] = e.name;
            if (!e.params.empty()) {
                nlohmann::ordered_json p = nlohmann::ordered_json::object();
                // A key given twice keeps only its last value here, while the stored event still
                // holds both pairs.
                for (const auto& [k, v] : e.params) p[k] = v;
                j["params"] = std::move(p);
            }
            break;
        case AnalyticsEvent::Kind::Progression:
            j["type"] = "progression";
            j["status"] = e.status;
            j["progression"] = e.name;
            break;
        case AnalyticsEvent::Kind::Error:
            j["type"] = "error";
            j["severity"] = e.status;
            j["message"] = e.name;
            break;
        case AnalyticsEvent::Kind::Ad:
            j["type"] = "ad";
            j["action"] = e.status;
            // Advert params go to the top level, not under "params":
            // {"type":"ad","action":"Show","adType":...,"sdk":...,"placement":...}.
            for (const auto& [k, v] : e.params) j[k] = v;
            j["placement"] = e.name;
            break;
    }
    // Texts from the game may hold anything; never let a bad byte throw.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AnalyticsRecorder::Record(AnalyticsEvent e) {
    // The JSON text is built only when a file or a listener will take it.
    if (out_.is_open() || onRecord) {
        std::string line = ToJsonLine(e);
        if (out_.is_open()) {
            out_ << line << '\n';
            out_.flush();
        }
        if (onRecord) onRecord(line);
    }
    // Stored after the listener ran, so events() read from inside onRecord does not hold this
    // event yet.
    events_.push_back(std::move(e));
}

}  // namespace eng
