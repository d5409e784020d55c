#pragma once
// Posts recorded analytics events to a collector in batches. Off until Configure() gets an
// endpoint. Every event is first written to a durable queue (its own key/value store file,
// committed per event), so a killed process loses nothing; a batch leaves the queue only
// after the collector answered 2xx. Failures retry with a doubling delay. The queue is
// capped: past the cap the oldest event is dropped and counted.
//
// Request: POST <endpoint>, Content-Type: application/json, body {"events":[<event>,...]}
// where each event is the recorder's JSON line.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/core/EngineModule.h"
#include "platform/net/HttpClient.h"

namespace eng {

class Application;
class KeyValueStore;

struct UploadSettings {
    std::string endpoint;  ///< empty: off
    int batchSize = 20;
    int maxQueued = 1000;
    double firstRetrySeconds = 2;
    double maxRetrySeconds = 300;
    /// Idle time between batches while events keep arriving.
    double sendIntervalSeconds = 5;
    HttpLimits limits;
};

class AnalyticsUploader final : public EngineModule {
  public:
    static AnalyticsUploader& Of(Application& app);

    /// Starts uploading with `settings` from `queue` (events left from earlier runs are sent
    /// too). The store must outlive the uploader or a later Configure.
    void Configure(const UploadSettings& settings, KeyValueStore& queue);
    bool enabled() const { return queue_ != nullptr && !settings_.endpoint.empty(); }

    /// Adds one event (a JSON object as text) to the durable queue; nothing when off.
    void Enqueue(const std::string& jsonEvent);

    size_t queued() const { return seqs_.size(); }
    /// Events dropped because the queue was full (kept across runs).
    int dropped() const { return dropped_; }
    /// Seconds until the next attempt after a failure (0 after a success).
    double retryDelay() const { return retryDelay_; }

    void EarlyUpdate() override;

  private:
    void SendBatch();
    std::string Key(uint64_t seq) const;

    UploadSettings settings_;
    KeyValueStore* queue_ = nullptr;
    std::deque<uint64_t> seqs_;
    uint64_t nextSeq_ = 1;
    int dropped_ = 0;
    bool inFlight_ = false;
    double nextAttempt_ = 0;
    double retryDelay_ = 0;
    uint64_t configureGeneration_ = 0;
};

}  // namespace eng
