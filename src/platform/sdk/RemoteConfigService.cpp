/*
 * Keeps remote values in three layers: defaults, the last fetched document, and the active copy
 * that the getters read first. A fetch passes the throttle and address checks, goes to the HTTP
 * client, and ends in OnAnswer, which also takes the bad-address case so that both share one
 * failure path. Fetched values stay unseen until ActivateAsync copies them, whereas the "ab"
 * values apply as soon as they arrive. Completion callbacks are posted to the main thread queue,
 * so they do not run inside the call that requested them.
 */
#include "platform/sdk/RemoteConfigService.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/MainThreadQueue.h"

namespace eng {

namespace {

// The document object is at depth 0 and its members at depth 1. In {"a":{"b":{"c":{"d":1}}}} the
// number sits at depth 4 and passes; one more level is refused.
constexpr int kMaxDepth = 4;

std::string UtcNow(double offsetSeconds = 0) {
    // The offset is cut to whole seconds, so 12.7 adds 12.
    auto t = std::chrono::system_clock::to_time_t(
        std::chrono::system_clock::now() +
        std::chrono::seconds(static_cast<long long>(offsetSeconds)));
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S UTC", &tm);
    return buf;
}

double WallSeconds() {
    using namespace std::chrono;
    // A steady clock: only differences between two readings mean anything, and changing the system
    // time cannot stretch or shorten the fetch interval.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

bool ParseRemoteDocument(const std::string& body, std::map<std::string, std::string>& values,
                         std::map<std::string, std::string>& ab, std::string& why) {
    bool tooDeep = false;
    nlohmann::json::parser_callback_t depthCap = [&](int depth, nlohmann::json::parse_event_t,
                                                     nlohmann::json&) {
        // The callback can discard values but not stop the parser, so the flag stays set and
        // everything after it is dropped too.
        if (depth > kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    // The last argument turns exceptions off; a syntax error gives a discarded value instead.
    nlohmann::json doc = nlohmann::json::parse(body, depthCap, false);
    // Tested first, because a document dropped for its depth would otherwise be reported as not
    // being an object.
    if (tooDeep) {
        why = "nested deeper than " + std::to_string(kMaxDepth);
        return false;
    }
    if (doc.is_discarded() || !doc.is_object()) {
        why = "not a JSON object";
        return false;
    }
    for (auto& [key, v] : doc.items()) {
        // An "ab" that is not an object falls through and is treated as an ordinary value. Nulls,
        // arrays and other nested objects are skipped without an error.
        if (key == "ab" && v.is_object()) {
            for (auto& [k, s] : v.items())
                if (s.is_string()) ab[k] = s.get<std::string>();
        } else if (v.is_boolean()) {
            values[key] = v.get<bool>() ? "true" : "false";
        } else if (v.is_number() || v.is_string()) {
            // Strings are taken unquoted, while numbers keep their JSON text, so 3 becomes "3".
            values[key] = v.is_string() ? v.get<std::string>() : v.dump();
        }
    }
    return true;
}

RemoteConfigService& RemoteConfigService::Of(Application& app) {
    return app.Module<RemoteConfigService>();
}

void RemoteConfigService::SetDefaultsAsync(std::map<std::string, std::string> defaults,
                                           std::function<void()> done) {
    defaults_ = std::move(defaults);
    MainThreadQueue::Of(Application::Current()).Post(std::move(done));
}

void RemoteConfigService::FetchAsync(std::function<void(FetchOutcome)> done) {
    auto& queue = MainThreadQueue::Of(Application::Current());
    double now = WallSeconds();
    // A negative time means no fetch yet. With a 60 second interval, a call 20 seconds after the
    // last one is refused and the end time is set 40 seconds ahead. Refused calls do not move
    // lastFetchAt_, so retrying does not extend the wait.
    if (lastFetchAt_ >= 0 && now - lastFetchAt_ < settings_.minFetchIntervalSeconds) {
        status_ = LastFetchStatus::Failure;
        reason_ = FetchFailureReason::Throttled;
        throttleEnd_ = UtcNow(settings_.minFetchIntervalSeconds - (now - lastFetchAt_));
        queue.Post([done] { done(FetchOutcome::Faulted); });
        return;
    }
    // Recorded before the outcome is known, so failed fetches use up the interval as well.
    lastFetchAt_ = now;
    if (settings_.url.empty() || !IsHttpUrl(settings_.url)) {
        OnAnswer("",
                 settings_.url.empty() ? "no remote configuration address is set"
                                       : "the remote configuration address is not http(s)",
                 0, std::move(done));
        return;
    }
    status_ = LastFetchStatus::Pending;
    HttpRequest req;
    req.url = settings_.url;
    req.limits.totalTimeoutMs = settings_.timeoutMs;
    // Connecting gets at most 5 seconds and never more than the whole request: 2000 stays 2000,
    // 20000 becomes 5000.
    req.limits.connectTimeoutMs = std::min(settings_.timeoutMs, 5000L);
    req.limits.maxBodyBytes = settings_.maxBytes;
    HttpClient::Of(Application::Current())
        .Send(std::move(req),
              [this, done](const HttpResponse& r) { OnAnswer(r.body, r.error, r.status, done); });
}

void RemoteConfigService::OnAnswer(const std::string& body, const std::string& error, long status,
                                   std::function<void(FetchOutcome)> done) {
    std::map<std::string, std::string> values, ab;
    std::string why = error;
    // The first failure wins: transport error, then status, then parsing. The body of an error
    // page is therefore never parsed.
    if (why.empty() && (status < 200 || status >= 300)) why = "HTTP " + std::to_string(status);
    if (why.empty() && !ParseRemoteDocument(body, values, ab, why)) why = "bad document: " + why;
    auto& queue = MainThreadQueue::Of(Application::Current());
    if (!why.empty()) {
        status_ = LastFetchStatus::Failure;
        reason_ = FetchFailureReason::Error;
        error_ = why;
        spdlog::warn("remote configuration: fetch failed ({}); defaults stay", why);
        queue.Post([done] { done(FetchOutcome::Faulted); });
        return;
    }
    status_ = LastFetchStatus::Success;
    reason_ = FetchFailureReason::None;
    error_.clear();
    // Failures return before this point, so an earlier successful document survives them.
    fetched_ = std::move(values);
    haveFetched_ = true;
    fetchTime_ = UtcNow();
    // The first success raises abUpdated even without "ab" values, so waiting subscribers hear of
    // it. A later document without them keeps the previous set. Posted ahead of the completion
    // callback, the event also runs ahead of it.
    if (!ab.empty() || !abReady_) {
        ab_ = std::move(ab);
        abReady_ = true;
        queue.Post([this] { abUpdated.Raise(); });
    }
    queue.Post([done] { done(FetchOutcome::Completed); });
}

void RemoteConfigService::ActivateAsync(std::function<void()> done) {
    // With nothing fetched the active values stay as they are, and missing keys fall back to the
    // defaults.
    if (haveFetched_) active_ = fetched_;
    MainThreadQueue::Of(Application::Current()).Post(std::move(done));
}

std::string RemoteConfigService::GetString(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return "";
}

bool RemoteConfigService::GetBoolean(const std::string& key) const {
    std::string v = GetString(key);
    if (v == "true") return true;
    if (v == "false" || v.empty()) return false;
    char* end = nullptr;
    double d = std::strtod(v.c_str(), &end);
    // The whole text must be a number: "2" is true, "0.0" and "1x" are false.
    return end && *end == '\0' && d != 0;
}

std::string RemoteConfigService::GetAbValue(const std::string& key, const std::string& def) const {
    auto it = ab_.find(key);
    // Only a missing key yields def; the defaults set for ordinary values are not consulted.
    return it == ab_.end() ? def : it->second;
}

}  // namespace eng
