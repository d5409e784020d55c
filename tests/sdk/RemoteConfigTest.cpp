// The remote configuration fetched from a server on 127.0.0.1: a good document becomes the
// active values; a slow, failing, oversized or malformed answer keeps the defaults and says
// why; fetches closer together than the minimum interval are throttled.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/core/Application.h"
#include "platform/sdk/RemoteConfigService.h"
#include "support/HttpTestServer.h"

namespace {

using testhttp::Answer;
using testhttp::Received;
using testhttp::Reply;

// Each instance has its own app, so no values, errors or fetch times pass from one case to the
// next. `rc` is bound from `app`, which must stay declared before it.
struct Fetch {
    eng::Application app;
    eng::RemoteConfigService& rc = eng::RemoteConfigService::Of(app);

    // One fetch with the defaults {"RemoteAdsOn": "false"}, then activation.
    eng::FetchOutcome Run(const std::string& url, long timeoutMs = 400) {
        // The 0 is the minimum interval, which lets a fetch through at once; 4096 is the size
        // limit in bytes that the /big answer exceeds.
        rc.Configure({url, 0, timeoutMs, 4096});
        bool done = false;
        // No test expects Canceled, so a fetch callback that never ran cannot pass for a real
        // outcome.
        eng::FetchOutcome outcome = eng::FetchOutcome::Canceled;
        rc.SetDefaultsAsync({{"RemoteAdsOn", "false"}}, [] {});
        // Activation is asked for whatever the outcome, and only its callback sets `done`. The
        // loop below therefore ends after both steps, and a caller can read the active values
        // straight away.
        rc.FetchAsync([&](eng::FetchOutcome o) {
            outcome = o;
            rc.ActivateAsync([&] { done = true; });
        });
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The callbacks need frames to be stepped, while the server answers in real time; the
        // short sleep leaves it room. Ten seconds bound the wait if a callback never comes.
        while (!done && std::chrono::steady_clock::now() < end) {
            app.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(done);
        return outcome;
    }
};

TEST(RemoteConfig, AnswersFromTheServer) {
    testhttp::Server server([](const Received& r) -> Reply {
        if (r.path == "/ok") return Answer(200, R"({"RemoteAdsOn": true, "ab": {"CheckInt": "0"}})");
        if (r.path == "/string") return Answer(200, R"({"RemoteAdsOn": "true"})");
        // The answer comes after 2000 ms against Run's default limit of 400 ms.
        if (r.path == "/slow") return Answer(200, R"({"RemoteAdsOn": true})", 2000);
        // The body is a good document that would turn the value on, so the case shows that the
        // status alone rejects it.
        if (r.path == "/500") return Answer(500, R"({"RemoteAdsOn": true})");
        if (r.path == "/big") return Answer(200, "{\"RemoteAdsOn\": true, \"x\": \"" +
                                                     std::string(10000, 'x') + "\"}");
        if (r.path == "/malformed") return Answer(200, R"({"RemoteAdsOn": tru)");
        if (r.path == "/array") return Answer(200, R"([true])");
        // Valid JSON with six objects inside one another, refused for its depth only.
        if (r.path == "/deep") return Answer(200, R"({"a":{"b":{"c":{"d":{"e":{}}}}}})");
        // The document itself is an object, so the fetch completes; the array is no boolean, and
        // the value reads as false.
        if (r.path == "/wrongtype") return Answer(200, R"({"RemoteAdsOn": [1]})");
        return Answer(404);
    });
    // A false `adsOn` in the failing cases is the default set by Run, while the server's /slow,
    // /500 and /big bodies say true.
    struct Case {
        const char* path;
        eng::FetchOutcome outcome;
        bool adsOn;
        const char* why;  // part of the logged reason on failure
    } cases[] = {
        {"/ok", eng::FetchOutcome::Completed, true, ""},
        {"/string", eng::FetchOutcome::Completed, true, ""},
        {"/slow", eng::FetchOutcome::Faulted, false, "Timeout"},
        {"/500", eng::FetchOutcome::Faulted, false, "HTTP 500"},
        {"/big", eng::FetchOutcome::Faulted, false, "larger than 4096 bytes"},
        {"/malformed", eng::FetchOutcome::Faulted, false, "not a JSON object"},
        {"/array", eng::FetchOutcome::Faulted, false, "not a JSON object"},
        {"/deep", eng::FetchOutcome::Faulted, false, "nested deeper"},
        {"/wrongtype", eng::FetchOutcome::Completed, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Fetch f;
        EXPECT_EQ(f.Run(server.Url(c.path)), c.outcome);
        EXPECT_EQ(f.rc.GetBoolean("RemoteAdsOn"), c.adsOn);
        // The reason is compared only for failures, so the empty `why` of a completed case is
        // never searched for.
        if (c.outcome == eng::FetchOutcome::Faulted) {
            EXPECT_EQ(f.rc.lastFetchStatus(), eng::LastFetchStatus::Failure);
            EXPECT_EQ(f.rc.lastFailureReason(), eng::FetchFailureReason::Error);
            EXPECT_NE(f.rc.lastError().find(c.why), std::string::npos) << f.rc.lastError();
        }
    }
}

TEST(RemoteConfig, TheGameAnalyticsValuesArriveOnceWithTheDocument) {
    testhttp::Server server(
        [](const Received&) { return Answer(200, R"({"ab": {"CheckInt": "0", "n": 3}})"); });
    Fetch f;
    int updates = 0;
    // Subscribed before Run, since the update is raised while the fetch and activation are under
    // way.
    f.rc.abUpdated += [&] { ++updates; };
    f.Run(server.Url("/"));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(f.rc.GetAbValue("CheckInt", "1"), "0");
    // The document has "n" as the number 3, so the caller's fallback comes back.
    EXPECT_EQ(f.rc.GetAbValue("n", "default"), "default") << "only strings are taken";
}

// Even with no address the fetch must report its fault through the callback, or Run would wait out
// its ten seconds and fail.
TEST(RemoteConfig, WithoutAnAddressNothingIsAskedAndTheDefaultsStay) {
    Fetch f;
    EXPECT_EQ(f.Run(""), eng::FetchOutcome::Faulted);
    EXPECT_EQ(f.rc.GetString("RemoteAdsOn"), "false");
    EXPECT_NE(f.rc.lastError().find("no remote configuration address"), std::string::npos);
}

TEST(RemoteConfig, AFetchSoonerThanTheMinimumIntervalIsThrottled) {
    testhttp::Server server([](const Received&) { return Answer(200, R"({"RemoteAdsOn": true})"); });
    Fetch f;
    f.Run(server.Url("/"));
    // The first fetch ran with an interval of 0; raising it to 3600 now puts the next one inside
    // the interval. The service must remember the earlier fetch across Configure.
    f.rc.Configure({server.Url("/"), 3600, 400, 4096});
    bool faulted = false;
    f.rc.FetchAsync([&](eng::FetchOutcome o) { faulted = o == eng::FetchOutcome::Faulted; });
    // One frame is enough because a throttled fetch never goes to the network, which the request
    // count of 1 confirms.
    f.app.Step();
    EXPECT_TRUE(faulted);
    EXPECT_EQ(f.rc.lastFailureReason(), eng::FetchFailureReason::Throttled);
    EXPECT_FALSE(f.rc.throttledEndTime().empty());
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_TRUE(f.rc.GetBoolean("RemoteAdsOn")) << "the fetched values stay active";
}

}  // namespace
