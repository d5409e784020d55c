#pragma once
// Stand-in for the remote-configuration service and the game-analytics SDK's remote values.
// Defaults are set locally; a fetch downloads one JSON document from the configured address
// (none by default: every fetch then fails and the defaults stay), activation makes its
// values current. The document is an object of flat values, plus an optional "ab" object of
// strings for the game-analytics remote values:
//   {"RemoteAdsOn": true, "ab": {"CheckInt": "1"}}
// Outside input: the body is size-capped by the HTTP client, parsed without exceptions with
// a nesting cap, and each value is type-checked when read. Results reach callers on the main
// thread.
#include <functional>
#include <map>
#include <string>

#include "platform/core/EngineModule.h"
#include "platform/sdk/SdkEvent.h"

namespace eng {

class Application;

struct RemoteConfigSettings {
    std::string url;  ///< empty: off
    double minFetchIntervalSeconds = 60;
    long timeoutMs = 5000;
    size_t maxBytes = 64 * 1024;
};

enum class FetchOutcome { Completed, Faulted, Canceled };
enum class LastFetchStatus { Success, Failure, Pending, NoFetchYet };
enum class FetchFailureReason { None, Throttled, Error };

class RemoteConfigService final : public EngineModule {
  public:
    static RemoteConfigService& Of(Application& app);

    void Configure(const RemoteConfigSettings& s) { settings_ = s; }

    /// Replaces the defaults; `done` runs on the main thread next frame.
    void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done);
    /// Downloads the document. A fetch sooner than the minimum interval after the previous
    /// one fails as throttled without any request.
    void FetchAsync(std::function<void(FetchOutcome)> done);
    /// Makes the fetched values current; `done` runs on the main thread next frame.
    void ActivateAsync(std::function<void()> done);

    LastFetchStatus lastFetchStatus() const { return status_; }
    FetchFailureReason lastFailureReason() const { return reason_; }
    /// Why the last fetch failed, for the log (never holds the address).
    const std::string& lastError() const { return error_; }
    /// Wall-clock text ("2026-12-24 09:00:00 UTC") of the last successful fetch.
    const std::string& fetchTime() const { return fetchTime_; }
    const std::string& throttledEndTime() const { return throttleEnd_; }

    /// The active value as a boolean: JSON true/false, "true"/"false", or a number (non-zero
    /// is true); anything else reads as false.
    bool GetBoolean(const std::string& key) const;
    std::string GetString(const std::string& key) const;

    /// Game-analytics remote values ("ab" object), and the event raised when they arrive.
    std::string GetAbValue(const std::string& key, const std::string& def) const;
    SdkEvent<> abUpdated;

  private:
    void OnAnswer(const std::string& body, const std::string& error, long status,
                  std::function<void(FetchOutcome)> done);

    RemoteConfigSettings settings_;
    std::map<std::string, std::string> defaults_, fetched_, active_;
    std::map<std::string, std::string> ab_;
    bool abReady_ = false;
    bool haveFetched_ = false;
    LastFetchStatus status_ = LastFetchStatus::NoFetchYet;
    FetchFailureReason reason_ = FetchFailureReason::None;
    std::string error_, fetchTime_, throttleEnd_;
    double lastFetchAt_ = -1;
};

/// Parses a remote document: flat values as text ("true", "3", "text") into `values`, the
/// "ab" object's strings into `ab`. False (with `why`) for anything but such an object.
bool ParseRemoteDocument(const std::string& body, std::map<std::string, std::string>& values,
                         std::map<std::string, std::string>& ab, std::string& why);

}  // namespace eng
