/*
 * Sends stored events to the collector, one batch at a time. Configure() rebuilds seqs_ from the
 * store, Enqueue() adds to both, and EarlyUpdate() calls SendBatch() once no request is in flight
 * and nextAttempt_ has passed. The reply handler then removes the batch or sets a later attempt.
 * seqs_ lists the stored event keys, oldest first, so each change to one has to be made to the
 * other.
 */
#include "platform/sdk/AnalyticsUploader.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdio>

#include "platform/core/Application.h"
#include "platform/store/KeyValueStore.h"

namespace eng {

namespace {

// The prefix tells events apart from the drop counter, which lives in the same store.
constexpr const char* kPrefix = "event:";
constexpr const char* kDroppedKey = "dropped";

}  // namespace

AnalyticsUploader& AnalyticsUploader::Of(Application& app) {
    return app.Module<AnalyticsUploader>();
}

std::string AnalyticsUploader::Key(uint64_t seq) const {
    char buf[48];
    // Twenty digits hold the largest 64-bit number; 42 becomes "event:" followed by eighteen zeros
    // and 42.
    std::snprintf(buf, sizeof buf, "%s%020llu", kPrefix, static_cast<unsigned long long>(seq));
    return buf;
}

void AnalyticsUploader::Configure(const UploadSettings& settings, KeyValueStore& queue) {
    settings_ = settings;
    // With a batch size of 0 a reply would remove nothing, and with a cap of 0 each event would be
    // deleted as soon as it was added.
    settings_.batchSize = std::max(1, settings_.batchSize);
    settings_.maxQueued = std::max(1, settings_.maxQueued);
    queue_ = &queue;
    seqs_.clear();
    nextSeq_ = 1;
    // Keys sort by their zero-padded sequence number, so List() gives the oldest first.
    for (const KeyValueStore::Entry& e : queue.List()) {
        if (e.key.rfind(kPrefix, 0) != 0) continue;
        uint64_t seq =
            std::strtoull(e.key.c_str() + std::char_traits<char>::length(kPrefix), nullptr, 10);
        seqs_.push_back(seq);
        // Numbering goes on after the highest stored key, so a new event cannot overwrite a
        // waiting one: keys 7 and 9 give 10 next.
        nextSeq_ = std::max(nextSeq_, seq + 1);
    }
    dropped_ = queue.GetInt(kDroppedKey, 0);
    inFlight_ = false;
    // A reply to a request sent before this call finds another generation and changes nothing.
    ++configureGeneration_;
    nextAttempt_ = 0;
    retryDelay_ = 0;
    if (enabled())
        spdlog::info("analytics upload on: {} events waiting from earlier runs", seqs_.size());
}

void AnalyticsUploader::Enqueue(const std::string& jsonEvent) {
    if (!enabled()) return;
    uint64_t seq = nextSeq_++;
    if (!queue_->SetString(Key(seq), jsonEvent)) return;  // logged by the store
    seqs_.push_back(seq);
    // A loop, because Configure() may have loaded more events than a lowered cap allows.
    while (seqs_.size() > static_cast<size_t>(settings_.maxQueued)) {
        queue_->DeleteKey(Key(seqs_.front()));
        seqs_.pop_front();
        queue_->SetInt(kDroppedKey, ++dropped_);
    }
}

void AnalyticsUploader::EarlyUpdate() {
    if (!enabled() || inFlight_ || seqs_.empty()) return;
    double now = Application::Current().time().realtimeSinceStartup;
    if (now < nextAttempt_) return;
    SendBatch();
}

void AnalyticsUploader::SendBatch() {
    size_t count = std::min(seqs_.size(), static_cast<size_t>(settings_.batchSize));
    std::string body = "{\"events\":[";
    for (size_t i = 0; i < count; ++i) {
        if (i) body += ',';
        body += queue_->GetString(Key(seqs_[i]), "{}");
    }
    body += "]}";
    HttpRequest req;
    req.method = "POST";
    req.url = settings_.endpoint;
    req.body = std::move(body);
    req.headers = {"Content-Type: application/json"};
    req.limits = settings_.limits;
    req.limits.maxBodyBytes = std::min<size_t>(req.limits.maxBodyBytes, 64 * 1024);
    inFlight_ = true;
    uint64_t gen = configureGeneration_;
    // Copied, because events may be added or dropped before the reply arrives.
    std::vector<uint64_t> batch(seqs_.begin(), seqs_.begin() + static_cast<long>(count));
    HttpClient::Of(Application::Current())
        .Send(std::move(req), [this, gen, batch](const HttpResponse& r) {
            if (gen != configureGeneration_) return;  // reconfigured meanwhile
            inFlight_ = false;
            if (!r.ok()) {
                // With the default settings the delays run 2, 4, 8 and so on to 256, then stay at
                // 300 seconds.
                retryDelay_ = retryDelay_ == 0
                                  ? settings_.firstRetrySeconds
                                  : std::min(retryDelay_ * 2, settings_.maxRetrySeconds);
                nextAttempt_ = Application::Current().time().realtimeSinceStartup + retryDelay_;
                spdlog::warn("analytics upload failed ({}); {} events kept, retry in {} s",
                             r.error.empty() ? "HTTP " + std::to_string(r.status) : r.error,
                             seqs_.size(), retryDelay_);
                return;
            }
            // Remove exactly what was sent; events dropped by the cap meanwhile are gone.
            for (uint64_t seq : batch) {
                auto it = std::find(seqs_.begin(), seqs_.end(), seq);
                if (it == seqs_.end()) continue;
                queue_->DeleteKey(Key(seq));
                seqs_.erase(it);
            }
            retryDelay_ = 0;
            // A full batch still waiting goes out without a pause. With batches of 20 and 45
            // events queued, 25 remain after the first, so the second follows at once; the last 5
            // wait for the send interval.
            nextAttempt_ = Application::Current().time().realtimeSinceStartup +
                           (seqs_.size() >= static_cast<size_t>(settings_.batchSize)
                                ? 0
                                : settings_.sendIntervalSeconds);
        });
}

}  // namespace eng
