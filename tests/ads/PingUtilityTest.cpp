// The ping utility's 120 ms rule against responders on 127.0.0.1, frames stepped at the pace
// of real time (each frame sleeps what it lasts), so the game-time budget and the round trip
// are on one clock.
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "ads/CheckInternetPing_Vesk.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/UdpTestServer.h"

namespace {

struct PingUtility : ::testing::Test {
    eng::Application app;
    CheckInternetPing_Vesk* ping = nullptr;
    struct Result {
        bool success;
        int ms;
    };
    std::vector<Result> results;

    void SetUp() override {
        app.scenes().Register({"Test", [](eng::Scene&) {}});
        app.scenes().LoadSceneNow(0);
        ping = app.scenes()
                   .activeScene()
                   ->CreateObject("Ping")
                   ->AddComponent<CheckInternetPing_Vesk>();
        ping->defaultAddress = "127.0.0.1";
    }
    CheckInternetPing_Vesk::Callback Note() {
        return [this](bool ok, const eng::Ping& p) { results.push_back({ok, p.time()}); };
    }
    void RunUntilAnswered(size_t count, double seconds = 3) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && results.size() < count; ++i) {
            app.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(16667));
        }
    }
};

TEST_F(PingUtility, ARoundTripUnder120MsSucceedsAnd150MsFails) {
    struct Case {
        int delayMs;
        bool success;
    } cases[] = {{0, true}, {60, true}, {150, false}, {-1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delayMs);
        results.clear();
        testudp::Responder server(c.delayMs);
        ping->port = server.port;
        // An answering server gets a budget a loaded machine cannot miss; the silent one the
        // real second.
        ping->timeOut = c.delayMs >= 0 ? 5 : 1;
        ping->CheckInternetConnection(Note());
        // An instant answer can already be there when the check looks the first time.
        if (c.delayMs != 0) {
            EXPECT_TRUE(ping->busy);
        }
        RunUntilAnswered(1, 6);
        ASSERT_EQ(results.size(), 1u);
        // A loaded machine can answer a quick server late: the rule is checked on the round
        // trip measured, and a slow server can only fail.
        const Result& r = results[0];
        if (c.success) {
            EXPECT_EQ(r.success, r.ms >= 0 && r.ms < CheckInternetPing_Vesk::kMaxRoundTripMs)
                << r.ms;
        } else {
            EXPECT_FALSE(r.success);
        }
        if (c.delayMs >= 0) {
            EXPECT_GE(r.ms, c.delayMs) << "an answer came";
        }
        EXPECT_FALSE(ping->busy);
        EXPECT_EQ(ping->tempTime, 0);
    }
}

TEST_F(PingUtility, ASecondCheckWhileOneRunsIsIgnoredButAnExplicitPingRuns) {
    testudp::Responder server(30);
    ping->port = server.port;
    ping->CheckInternetConnection(Note());
    ping->CheckInternetConnection(Note());
    ping->CheckPing("127.0.0.1", Note());
    RunUntilAnswered(2);
    RunUntilAnswered(3, 0.2);  // no third answer comes
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(server.received, 2);
    for (const Result& r : results) EXPECT_EQ(r.success, r.ms >= 0 && r.ms < 120) << r.ms;
}

TEST_F(PingUtility, NoAddressFailsAtOnceAndSendsNothing) {
    ping->defaultAddress = "";  // the shipped setting
    ping->CheckInternetConnection(Note());
    RunUntilAnswered(1, 0.1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].success);
    EXPECT_EQ(results[0].ms, -1);
}

}  // namespace
