// The HTTP client against a server on 127.0.0.1: answers, failures, limits, and completions
// that reach the caller only on the main thread at the frame's fixed point.
#include <gtest/gtest.h>

#include <thread>

#include "platform/core/Application.h"
#include "platform/net/HttpClient.h"
#include "support/HttpTestServer.h"

namespace {

using testhttp::Answer;
using testhttp::Chunked;
using testhttp::Dropped;
using testhttp::Received;
using testhttp::Redirect;
using testhttp::Reply;

// Builds a GET request with limits small enough for a test run: one second to connect, and by
// default three seconds in all and 65536 body bytes. Callers tighten or loosen the last two when a
// limit is the thing under test.
eng::HttpRequest Get(const std::string& url, long totalMs = 3000, size_t cap = 1 << 16) {
    eng::HttpRequest r;
    r.url = url;
    r.limits.totalTimeoutMs = totalMs;
    r.limits.connectTimeoutMs = 1000;
    r.limits.maxBodyBytes = cap;
    return r;
}

TEST(HttpClient, OutcomesOfOneRequest) {
    testhttp::Server server([](const Received& r) -> Reply {
        if (r.path == "/ok") return Answer(200, "hello");
        if (r.path == "/fail") return Answer(500, "oops");
        // Held back for 2000 ms, while the cases below allow 500 ms in all, so the client has to
        // give up before the answer comes.
        if (r.path == "/slow") return Answer(200, "late", 2000);
        // 5000 bytes against the cap of 4096 passed below. The chunked twin checks the same cap on
        // a body sent in pieces.
        if (r.path == "/big") return Answer(200, std::string(5000, 'x'));
        if (r.path == "/bigchunked") return Chunked(std::string(5000, 'x'));
        if (r.path == "/drop") return Dropped();
        if (r.path == "/toftp") return Redirect("ftp://127.0.0.1/x");
        if (r.path == "/loop") return Redirect("/loop");
        if (r.path == "/hop") return Redirect("/ok");
        return Answer(404);
    });
    struct Case {
        const char* path;
        long status;
        bool ok;
        const char* body;
    };
    // A failure may still carry a status: a body over the cap keeps its 200 but is handed back
    // empty, and a redirect that is not followed to an end (to another scheme, or round in a loop)
    // reports the 302 itself. The 500 keeps its body.
    const Case cases[] = {
        {"/ok", 200, true, "hello"}, {"/fail", 500, false, "oops"},   {"/slow", 0, false, ""},
        {"/big", 200, false, ""},    {"/bigchunked", 200, false, ""}, {"/drop", 0, false, ""},
        {"/toftp", 302, false, ""},  {"/loop", 302, false, ""},       {"/hop", 200, true, "hello"},
    };
    for (const Case& c : cases) {
        eng::HttpResponse r = eng::HttpClient::Perform(Get(server.Url(c.path), 500, 4096));
        SCOPED_TRACE(c.path);
        EXPECT_EQ(r.ok(), c.ok) << r.error;
        // Status 0 in the table means that the status is not compared, so for /slow and /drop the
        // checks are on ok, the body and the error text.
        if (c.status) {
            EXPECT_EQ(r.status, c.status);
        }
        EXPECT_EQ(r.body, c.body);
        // The 500 is left out because a complete answer did arrive; its error text is not asserted
        // either way.
        if (!c.ok && c.status != 500) {
            EXPECT_FALSE(r.error.empty());
        }
    }
}

// The server echoes method and body joined by a colon, so one comparison shows that both arrived
// unchanged.
TEST(HttpClient, PostsItsBodyAndHeaders) {
    testhttp::Server server(
        [](const Received& r) -> Reply { return Answer(200, r.method + ":" + r.body); });
    eng::HttpRequest r = Get(server.Url("/batch"));
    r.method = "POST";
    r.body = R"({"events":[1,2]})";
    r.headers = {"Content-Type: application/json"};
    eng::HttpResponse out = eng::HttpClient::Perform(r);
    EXPECT_TRUE(out.ok()) << out.error;
    EXPECT_EQ(out.body, std::string("POST:") + r.body);
}

// Each of these must end without a status and with an error text to show, including the empty
// string and a scheme with no host.
TEST(HttpClient, RefusesAddressesThatAreNotHttp) {
    for (const char* url :
         {"file:///etc/passwd", "ftp://127.0.0.1/", "", "http://", "gopher://x"}) {
        eng::HttpResponse r = eng::HttpClient::Perform(Get(url));
        EXPECT_FALSE(r.ok()) << url;
        EXPECT_EQ(r.status, 0) << url;
        EXPECT_FALSE(r.error.empty()) << url;
    }
}

TEST(HttpClient, CompletionsRunOnTheMainThreadOnlyAtTheFramesFixedPoint) {
    testhttp::Server server([](const Received&) -> Reply { return Answer(200, "x"); });
    eng::Application app;
    auto& client = eng::HttpClient::Of(app);
    std::thread::id calledOn;
    int calls = 0;
    client.Send(Get(server.Url("/")), [&](const eng::HttpResponse& r) {
        EXPECT_TRUE(r.ok());
        calledOn = std::this_thread::get_id();
        ++calls;
    });
    // Finished on the worker long before we look, but not delivered until a frame runs.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(calls, 0);
    // A request counts as in flight until its callback has run, so one whose answer has already
    // come is still counted here.
    EXPECT_EQ(client.InFlight(), 1u);
    app.Step();
    EXPECT_EQ(calls, 1);
    // The thread that calls Step is the main thread here, so the callback must have run on it and
    // not on the worker.
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST(HttpClient, ShuttingDownEndsASlowTransferAtOnce) {
    testhttp::Server server([](const Received&) -> Reply { return Answer(200, "x", 20000); });
    auto start = std::chrono::steady_clock::now();
    {
        // The application lives in its own scope so that its destruction, which is what ends the
        // transfer, happens before the clock is read. The server is declared outside and outlives
        // it.
        eng::Application app;
        eng::HttpRequest r = Get(server.Url("/"), 30000);
        // The server waits 20 s and the request allows 30 s, so finishing within 10 s is possible
        // only if shutdown cuts the transfer short. The callback must not run for a request ended
        // this way.
        eng::HttpClient::Of(app).Send(r, [](const eng::HttpResponse&) { FAIL(); });
        // Gives the worker time to get the transfer going, so that shutdown meets a request in
        // progress.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

}  // namespace
