// The ping object against responders on 127.0.0.1 only: the round trip is the answer's
// arrival, however late the caller looks; no answer ends at the budget; a refusal answers.
#include "platform/net/Ping.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "support/UdpTestServer.h"

namespace {

// Looks every `everyMs`, as a frame loop would, until the ping is done.
void WaitDone(eng::Ping& p, int everyMs) {
    while (!p.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(everyMs));
}

TEST(Ping, TheRoundTripIsTheAnswersArrivalWhateverTheCallerDoes) {
    struct Case {
        int delayMs;
        int lookEveryMs;
    } cases[] = {{0, 1}, {60, 1}, {150, 1}, {60, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delayMs);
        testudp::Responder server(c.delayMs);
        auto start = std::chrono::steady_clock::now();
        eng::Ping p("127.0.0.1", server.port, 5000);  // a budget a loaded machine cannot miss
        EXPECT_EQ(p.time(), -1);
        WaitDone(p, c.lookEveryMs);
        EXPECT_EQ(server.received, 1);
        // Measured against when the answer really left: a loaded machine may send it late,
        // and a late look must not lengthen the round trip.
        auto answered =
            std::chrono::duration_cast<std::chrono::milliseconds>(server.lastAnswer.load() - start)
                .count();
        EXPECT_GE(p.time(), c.delayMs);
        EXPECT_LE(p.time(), answered + 5);
        EXPECT_FALSE(p.icmp());
    }
}

TEST(Ping, NoAnswerEndsAtTheBudgetAndARefusalIsAnAnswer) {
    testudp::Responder silent(-1);
    auto start = std::chrono::steady_clock::now();  // before the ping's own clock starts
    eng::Ping quiet("127.0.0.1", silent.port, 200);
    WaitDone(quiet, 5);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_EQ(quiet.time(), -1);

    eng::Ping refused("127.0.0.1", testudp::ClosedPort(), 5000);
    WaitDone(refused, 1);
    EXPECT_GE(refused.time(), 0);

    for (const char* bad : {"", "not an address", "999.1.1.1"}) {
        eng::Ping p(bad, 53);
        EXPECT_TRUE(p.isDone()) << bad;
        EXPECT_EQ(p.time(), -1) << bad;
    }
}

TEST(Ping, AnIcmpEchoWhereTheSystemAllowsIt) {
    eng::Ping p("127.0.0.1");
    if (!p.icmp()) {
        std::ifstream range("/proc/sys/net/ipv4/ping_group_range");
        std::string lo, hi;
        range >> lo >> hi;
        GTEST_SKIP() << "unprivileged ICMP is off here (ping_group_range " << lo << " " << hi
                     << "); the ping used a datagram to port 53";
    }
    WaitDone(p, 1);
    EXPECT_GE(p.time(), 0);
    EXPECT_LT(p.time(), 120);
}

}  // namespace
