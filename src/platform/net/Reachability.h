#pragma once
// Whether the machine can reach a network, for the connectivity check.
//
// The base answer comes from the machine's own tables, without sending anything: some
// interface other than loopback is up and has a route (IPv4 /proc/net/route, IPv6
// /proc/net/ipv6_route). When a target address is configured, a TCP connect to it must also
// complete, or be refused (a refusal is an answer from the host), within a time budget.
// Nothing is ever sent to an address the caller did not give.
//
// The application's module holds the one "offline" switch (the settings' deviceOffline, which
// the command line's --offline sets): while on, every answer of Now() is "not reachable", for
// the advert code and the connectivity check alike.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineModule.h"

namespace eng {

class Application;

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

struct ProbeResult {
    bool answered = false;  ///< connected or refused within the budget
    int roundTripMs = -1;   ///< time to the answer, -1 without one
};

class Reachability final : public EngineModule {
  public:
    static Reachability& Of(Application& app);

    /// The offline switch: on, the device is treated as having no network.
    void SetOffline(bool on) { offline_ = on; }
    bool offline() const { return offline_; }
    /// The device's reachability now: NotReachable while switched offline, else the machine's
    /// own tables (reads two small files; sends nothing).
    NetworkReachability Now() const;
    bool online() const { return Now() != NetworkReachability::NotReachable; }

    /// The machine's own answer: an interface that is up, not loopback, with a route.
    static NetworkReachability FromInterfacesAndRoutes();
    /// FromInterfacesAndRoutes, then (when `ipv4Target` is not empty) a TCP probe of
    /// target:port that must answer within budgetMs. Blocks for at most budgetMs; call it off
    /// the main thread.
    static NetworkReachability Check(const std::string& ipv4Target, int port, int budgetMs);
    /// A TCP connect to ipv4:port with a budget (a non-blocking connect and poll).
    static ProbeResult Probe(const std::string& ipv4, int port, int budgetMs);

    /// The interfaces named by the routes of the two route tables' texts (loopback left out).
    static std::vector<std::string> RoutedInterfaces(std::string_view ipv4Routes,
                                                     std::string_view ipv6Routes);

  private:
    bool offline_ = false;
};

}  // namespace eng
