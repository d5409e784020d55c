/*
 * Runs HTTP requests through libcurl on worker threads and hands the outcomes back to the thread
 * that drains them. Send queues a job, a worker takes it in WorkerLoop and runs Perform without
 * holding the lock, and the response waits in finished_ until DeliverCompletions calls its
 * callback. One mutex guards both queues, the in-flight count and the stop flag, while cancel_ is
 * atomic because running transfers poll it. Jobs start in sending order, but with several workers
 * they may finish in another.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>

#include "platform/core/Application.h"

namespace eng {

namespace {

std::once_flag curlInit;

// State of one transfer, on Perform's stack. Both curl callbacks get a pointer to it, so it must
// outlive curl_easy_perform.
struct Transfer {
    std::string body;
    size_t cap = 0;
    bool overflow = false;
    const std::atomic<bool>* cancel = nullptr;
};

// A chunk is taken whole or not at all: with a cap of 1000 and 900 bytes held, 100 more fit
// exactly, while 101 set overflow and end the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->body.size() + n > t->cap) {
        t->overflow = true;
        return 0;  // stops the transfer with CURLE_WRITE_ERROR
    }
    t->body.append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    return t->cancel && t->cancel->load();  // non-zero aborts
}

void Configure(CURL* c, const HttpRequest& r, Transfer& t, curl_slist* headers) {
    curl_easy_setopt(c, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, r.limits.maxRedirects);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, r.limits.connectTimeoutMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, r.limits.totalTimeoutMs);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, r.limits.lowSpeedBytesPerSecond);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, r.limits.lowSpeedSeconds);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM for timeouts
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.limits.maxBodyBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    // Progress calls are off by default; without this OnProgress would never run and cancel would
    // have no effect.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "engine-http/1");
    if (r.method == "POST") {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying, so the request must stay unchanged until the
        // transfer ends. The explicit size lets the body contain zero bytes.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, r.body.data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    }
    if (headers) curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
}

}  // namespace

bool IsHttpUrl(const std::string& url) {
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    size_t hostStart = lower.rfind("https://", 0) == 0 ? 8 : lower.rfind("http://", 0) == 0 ? 7 : 0;
    return hostStart != 0 && url.size() > hostStart && url[hostStart] != '/';
}

HttpClient& HttpClient::Of(Application& app) {
    return app.Module<HttpClient>();
}

HttpClient::HttpClient(int workers) {
    std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    // Set before the joins, which would otherwise wait for running transfers to finish or time
    // out.
    cancel_ = true;  // transfers in progress end at their next progress call
    wake_.notify_all();
    for (auto& w : workers_) w.join();
}

void HttpClient::Send(HttpRequest request, Callback done) {
    std::lock_guard lock(mutex_);
    // Counted under the same lock as the push, so no completion can be subtracted before it was
    // added.
    ++inFlight_;
    jobs_.push_back({std::move(request), std::move(done)});
    wake_.notify_one();
}

HttpResponse HttpClient::Perform(const HttpRequest& request, const std::atomic<bool>* cancel) {
    HttpResponse out;
    if (!IsHttpUrl(request.url)) {
        out.error = "not an http(s) address";
        return out;
    }
    if (request.method != "GET" && request.method != "POST") {
        out.error = "unsupported method " + request.method;
        return out;
    }
    CURL* c = curl_easy_init();
    if (!c) {
        out.error = "curl_easy_init failed";
        return out;
    }
    Transfer t;
    t.cap = request.limits.maxBodyBytes;
    t.cancel = cancel;
    curl_slist* headers = nullptr;
    for (const std::string& h : request.headers) headers = curl_slist_append(headers, h.c_str());
    Configure(c, request, t, headers);
    CURLcode rc = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &out.status);
    // Tested before rc, since an overflow stopped by OnBody would otherwise be reported as a plain
    // write error.
    if (t.overflow || rc == CURLE_FILESIZE_EXCEEDED)
        out.error =
            "response larger than " + std::to_string(request.limits.maxBodyBytes) + " bytes";
    else if (rc != CURLE_OK)
        out.error = curl_easy_strerror(rc);
    // A failed transfer leaves the body empty, though status may still hold the code received,
    // such as 200.
    if (out.error.empty()) out.body = std::move(t.body);
    curl_slist_free_all(headers);
    curl_easy_cleanup(c);
    return out;
}

void HttpClient::WorkerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        HttpResponse r = Perform(job.request, &cancel_);
        std::lock_guard lock(mutex_);
        finished_.push_back({std::move(r), std::move(job.done)});
    }
}

size_t HttpClient::InFlight() const {
    std::lock_guard lock(mutex_);
    return inFlight_;
}

// The batch is swapped out so that callbacks run unlocked: one that calls Send would otherwise
// deadlock on mutex_.
void HttpClient::DeliverCompletions() {
    std::vector<Done> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(finished_);
        inFlight_ -= batch.size();
    }
    for (Done& d : batch)
        if (d.done) d.done(d.response);
}

}  // namespace eng
