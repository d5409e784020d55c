// Reachability from route tables and the TCP probe, against sockets on 127.0.0.1 only.
#include "platform/net/Reachability.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/core/Application.h"

namespace {

// Feeds text laid out like Linux's /proc/net/route and /proc/net/ipv6_route to the parser, so the
// result does not depend on the machine's own network.
TEST(Reachability, RoutedInterfacesFromTheTables) {
    const char* v4Header = "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\n";
    struct Case {
        const char* name;
        std::string v4, v6;
        std::vector<std::string> routed;
    };
    // The lowest bit of the flags column says that a route is up. Flags 0003 (up, by a gateway)
    // count, while 0002 on wlan0 lacks that bit and is dropped. The loopback rows have it set and
    // are still left out, because lo leads nowhere outside. In the IPv6 table the interface name
    // comes last and the flags just before it.
    const Case cases[] = {
        {"default route on eth0",
         std::string(v4Header) + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\n",
         "",
         {"eth0"}},
        {"loopback only",
         std::string(v4Header) + "lo\t0000007F\t00000000\t0001\t0\t0\t0\tFF\n",
         "00000000000000000000000000000001 80 00000000000000000000000000000000 00 "
         "00000000000000000000000000000000 00000000 00000001 00000000 80200001 lo\n",
         {}},
        {"route that is down",
         std::string(v4Header) + "wlan0\t00000000\t0101A8C0\t0002\t0\n",
         "",
         {}},
        {"ipv6 only",
         v4Header,
         "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
         "fd000000000000000000000000000001 00000400 00000002 00000000 00000003 eth1\n",
         {"eth1"}},
        {"empty tables", "", "", {}},
        {"garbage", "x\ny z\n", "1 2 3\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(eng::Reachability::RoutedInterfaces(c.v4, c.v6), c.routed);
    }
}

// A listening socket on 127.0.0.1; with `full` its one-slot queue is filled first, so a new
// connect is never answered (the kernel drops the SYN).
struct Listener {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    std::vector<int> fillers;
    explicit Listener(bool full) {
        // The port stays 0, so bind lets the kernel pick a free one, and getsockname then writes
        // the chosen port back into the same address.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd, 0);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        for (int i = 0; full && i < 2; ++i) {
            // Non-blocking, because a connect that finds the queue full would otherwise hang here.
            // The sockets are kept in fillers and stay open, since they have to hold the queue for
            // as long as the listener lives.
            int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
            fillers.push_back(c);
        }
        // Lets the fillers' handshakes finish, so that the queue is full before the caller probes
        // it.
        if (full) ::usleep(50 * 1000);
    }
    ~Listener() {
        for (int c : fillers) ::close(c);
        ::close(fd);
    }
};

TEST(Reachability, ProbeAnswersOnConnectAndRefusalAndTimesOutOtherwise) {
    Listener open(false);
    auto r = eng::Reachability::Probe("127.0.0.1", open.port, 1000);
    EXPECT_TRUE(r.answered);
    EXPECT_GE(r.roundTripMs, 0);

    int closedPort = open.port;
    {
        // Takes a port the kernel has just handed out and gives it up at the end of the scope.
        // Nothing listens there afterwards, so a connect is refused at once, which counts as an
        // answer: the host was reached.
        Listener gone(false);
        closedPort = gone.port;
    }
    EXPECT_TRUE(eng::Reachability::Probe("127.0.0.1", closedPort, 1000).answered) << "refused";

    // Neither accepted nor refused, so the probe has to run into its 200 ms limit and report -1
    // for the round trip.
    Listener full(true);
    auto slow = eng::Reachability::Probe("127.0.0.1", full.port, 200);
    EXPECT_FALSE(slow.answered);
    EXPECT_EQ(slow.roundTripMs, -1);

    EXPECT_FALSE(eng::Reachability::Probe("not an address", 53, 100).answered);
}

TEST(Reachability, TheOfflineSwitchWinsOverTheMachinesTables) {
    {
        eng::Application app;
        auto& net = eng::Reachability::Of(app);
        // Compared with the tables' own answer and not with a fixed value, so it holds on a
        // machine with or without a network.
        EXPECT_EQ(net.Now(), eng::Reachability::FromInterfacesAndRoutes()) << "off: the tables";
        net.SetOffline(true);
        EXPECT_EQ(net.Now(), eng::NetworkReachability::NotReachable);
        EXPECT_FALSE(net.online());
    }
    // Made after the first application is gone; a switch kept in a global would still be on here.
    eng::Application next;
    EXPECT_FALSE(eng::Reachability::Of(next).offline()) << "the switch belongs to its application";
}

}  // namespace
