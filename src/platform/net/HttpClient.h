#pragma once
// HTTP GET and POST over libcurl, for everything the game fetches or sends (remote
// configuration, analytics batches, promotion data).
//
// Limits on every request: http and https only (also after a redirect), a capped number of
// redirects, connect and total timeouts, a low-speed abort, and a byte cap on the body that
// our own write callback enforces (libcurl does not stop a chunked body at MAXFILESIZE).
// Requests run on worker threads; each completion is queued and its callback runs on the
// main thread in EarlyUpdate, the same fixed point of every frame. Addresses come only from
// the caller: this class never picks one of its own.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/EngineModule.h"

namespace eng {

class Application;

struct HttpLimits {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
    size_t maxBodyBytes = 1 << 20;
    long maxRedirects = 3;
    /// Abort when fewer than this many bytes per second arrive for lowSpeedSeconds.
    long lowSpeedBytesPerSecond = 32;
    long lowSpeedSeconds = 10;
};

struct HttpRequest {
    std::string method = "GET";  ///< "GET" or "POST"
    std::string url;
    std::string body;                  ///< POST body
    std::vector<std::string> headers;  ///< "Name: value"
    HttpLimits limits;
};

struct HttpResponse {
    long status = 0;    ///< HTTP status, 0 when no answer came
    std::string body;   ///< at most limits.maxBodyBytes
    std::string error;  ///< empty when the transfer itself succeeded
    /// A transfer that completed with a 2xx status.
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

class HttpClient final : public EngineModule {
  public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// The client of `app`, created on first use.
    static HttpClient& Of(Application& app);

    explicit HttpClient(int workers = 2);
    ~HttpClient() override;

    /// Starts `request` on a worker; `done` runs later on the main thread (never inside
    /// Send). A URL that is not http(s) fails without any network access.
    void Send(HttpRequest request, Callback done);
    /// Runs `request` on the calling thread and returns its outcome; a transfer in progress
    /// ends early once `*cancel` becomes true.
    static HttpResponse Perform(const HttpRequest& request,
                                const std::atomic<bool>* cancel = nullptr);

    /// Requests sent whose callback has not run yet.
    size_t InFlight() const;
    /// Runs the callbacks of finished requests (main thread; EarlyUpdate calls it).
    void DeliverCompletions();
    void EarlyUpdate() override { DeliverCompletions(); }

  private:
    struct Job {
        HttpRequest request;
        Callback done;
    };
    struct Done {
        HttpResponse response;
        Callback done;
    };
    void WorkerLoop();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<Done> finished_;
    size_t inFlight_ = 0;
    bool stopping_ = false;
    std::atomic<bool> cancel_{false};
    std::vector<std::thread> workers_;
};

/// True for an absolute http:// or https:// address with a host.
bool IsHttpUrl(const std::string& url);

}  // namespace eng
