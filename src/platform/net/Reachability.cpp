/*
 * Judges the network from the kernel's own state: the interfaces that are up and running, matched
 * by name against those in the route tables. FromInterfacesAndRoutes() makes that match, and
 * Check() builds on it with a TCP connect by Probe(), which can turn a good answer into
 * NotReachable but not the reverse. Now() puts the offline switch before the tables, while the
 * static functions do not look at the switch.
 */
#include "platform/net/Reachability.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/core/Application.h"

namespace eng {

namespace {

constexpr unsigned kRouteUp = 0x1;  // RTF_UP

// A file that can't be opened gives an empty text, which the route parser reads as no routes. The
// cap of 4096 lines bounds the work on a very long table.
std::string ReadSmallFile(const char* path) {
    std::ifstream in(path);
    std::string text, line;
    for (int n = 0; n < 4096 && std::getline(in, line); ++n) text += line + "\n";
    return text;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Text that is not hexadecimal makes std::stoul throw; the catch turns that into "not up", so one
// odd row is skipped instead of ending the check. "0003" has the bit, "0002" has not.
bool FlagsUp(const std::string& hex) {
    try {
        return (std::stoul(hex, nullptr, 16) & kRouteUp) != 0;
    } catch (...) {
        return false;
    }
}

// Interfaces that are up and running, loopback left out.
std::set<std::string> UpInterfaces() {
    // A set, because getifaddrs lists an interface once for each of its addresses.
    std::set<std::string> up;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return up;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        unsigned flags = a->ifa_flags;
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK))
            up.insert(a->ifa_name);
    }
    freeifaddrs(list);
    return up;
}

}  // namespace

Reachability& Reachability::Of(Application& app) {
    return app.Module<Reachability>();
}

NetworkReachability Reachability::Now() const {
    return offline_ ? NetworkReachability::NotReachable : FromInterfacesAndRoutes();
}

std::vector<std::string> Reachability::RoutedInterfaces(std::string_view ipv4Routes,
                                                        std::string_view ipv6Routes) {
    std::set<std::string> names;
    auto add = [&](std::string_view table, size_t ifaceAt, size_t flagsAt, size_t columns,
                   bool header) {
        std::istringstream in{std::string(table)};
        std::string line;
        if (header) std::getline(in, line);
        while (std::getline(in, line)) {
            auto w = Words(line);
            // The size test must come first, as it guards both indexes: `columns` is one more than
            // the highest index used, 4 for flags at 3 and 10 for the interface at 9. Blank lines
            // fail it too.
            if (w.size() < columns || !FlagsUp(w[flagsAt]) || w[ifaceAt] == "lo") continue;
            names.insert(w[ifaceAt]);
        }
    };
    // IPv4: Iface Destination Gateway Flags ... (a header line first).
    add(ipv4Routes, 0, 3, 4, true);
    // IPv6: dest plen src plen next-hop metric refcnt use flags iface (no header).
    add(ipv6Routes, 9, 8, 10, false);
    return {names.begin(), names.end()};
}

NetworkReachability Reachability::FromInterfacesAndRoutes() {
    auto routed =
        RoutedInterfaces(ReadSmallFile("/proc/net/route"), ReadSmallFile("/proc/net/ipv6_route"));
    std::set<std::string> up = UpInterfaces();
    // One name in both lists is enough. A route left on an interface that is no longer running
    // does not count.
    bool any = std::any_of(routed.begin(), routed.end(),
                           [&](const std::string& name) { return up.count(name) > 0; });
    return any ? NetworkReachability::ReachableViaLocalAreaNetwork
               : NetworkReachability::NotReachable;
}

ProbeResult Reachability::Probe(const std::string& ipv4, int port, int budgetMs) {
    ProbeResult result;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET, ipv4.c_str(), &addr.sin_addr) != 1) return result;
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return result;
    auto start = std::chrono::steady_clock::now();
    int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    // errno is saved at once, before another call can change it.
    int error = rc == 0 ? 0 : errno;
    if (error == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        // The socket turns writable when the connect ends, whether it worked or not, so SO_ERROR
        // is read for the outcome. No event within the budget, or a failed poll, counts as a
        // timeout.
        if (::poll(&p, 1, budgetMs) == 1) {
            socklen_t len = sizeof error;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len);
        } else {
            error = ETIMEDOUT;
        }
    }
    ::close(fd);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::steady_clock::now() - start)
                  .count();
    // A refusal comes from the host itself, so it counts as reachable.
    if ((error == 0 || error == ECONNREFUSED) && ms <= budgetMs) {
        result.answered = true;
        result.roundTripMs = static_cast<int>(ms);
    }
    return result;
}

NetworkReachability Reachability::Check(const std::string& ipv4Target, int port, int budgetMs) {
    NetworkReachability base = FromInterfacesAndRoutes();
    // With no usable interface the probe is skipped, so nothing is sent; with no target the
    // tables' answer stands.
    if (base == NetworkReachability::NotReachable || ipv4Target.empty()) return base;
    // A loopback target is reached without any interface; the tables already said "up".
    return Probe(ipv4Target, port, budgetMs).answered ? base : NetworkReachability::NotReachable;
}

}  // namespace eng
