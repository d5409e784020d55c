#pragma once
// Stand-in for the analytics services: design events (a name with optional parameters),
// progression events (start, complete or fail of a progression string) and error events
// (severity and message). Every event is kept in memory, in order, for tests and tools, and,
// once Open() was called, appended as one JSON line to a file. The dependency check of the
// real services is simulated by a switch.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/EngineModule.h"

namespace eng {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ErrorSeverity { Debug, Info, Warning, Error, Critical };

struct AnalyticsEvent {
    enum class Kind { Design, Progression, Error, Ad };
    Kind kind = Kind::Design;
    /// Design: the event name. Progression: the progression string. Error: the message.
    /// Ad: the placement.
    std::string name;
    /// Progression: "Start", "Complete" or "Fail". Error: the severity. Design: empty.
    /// Ad: the action ("Show", "FailedShow" ...).
    std::string status;
    /// Design parameters, in the order given; values as text.
    std::vector<std::pair<std::string, std::string>> params;
};

class AnalyticsRecorder : public EngineModule {
  public:
    /// The recorder of the current application (created on first use).
    static AnalyticsRecorder& Current();

    /// Also appends every later event to `file` (created if missing). A file that cannot be
    /// opened is logged once; the events are still kept in memory.
    void Open(const std::filesystem::path& file);
    const std::filesystem::path& file() const { return file_; }

    /// What the simulated dependency check reports: true = the services are available.
    bool dependenciesAvailable = true;
    /// The simulated dependency check: 0 = available, 7 = unavailable for another reason.
    int CheckDependencies() const { return dependenciesAvailable ? 0 : 7; }

    void Design(std::string name, std::vector<std::pair<std::string, std::string>> params = {});
    void Progression(ProgressionStatus status, std::string text);
    void Error(ErrorSeverity severity, std::string message);
    /// An advert event: action, ad type ("Interstitial", "RewardedVideo" ...), SDK name and
    /// placement (kept as params "adType" and "sdk").
    void Ad(std::string action, std::string adType, std::string sdkName, std::string placement);

    /// Analytics settings the game passes on: collection switch, user properties and the
    /// four consent types ("analytics_storage" ... -> "granted"/"denied").
    bool collectionEnabled = false;
    std::vector<std::pair<std::string, std::string>> userProperties;
    std::vector<std::pair<std::string, std::string>> consent;

    /// Called with each event's JSON line as it is recorded (the upload queue listens here).
    std::function<void(const std::string& jsonLine)> onRecord;

    const std::vector<AnalyticsEvent>& events() const { return events_; }
    /// Events of one kind whose name equals `name`.
    int Count(AnalyticsEvent::Kind kind, std::string_view name) const;
    void Clear() { events_.clear(); }

    static const char* StatusName(ProgressionStatus s);
    static const char* SeverityName(ErrorSeverity s);
    /// The JSON line written for `e` (without the line break).
    static std::string ToJsonLine(const AnalyticsEvent& e);

  private:
    void Record(AnalyticsEvent e);

    std::vector<AnalyticsEvent> events_;
    std::filesystem::path file_;
    std::ofstream out_;
};

}  // namespace eng
