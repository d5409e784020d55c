#pragma once
// A ping of one IPv4 address, answered without a thread: the request leaves when the object
// is made, and isDone() looks for the answer without blocking (call it once per frame).
//
// With port 0 it is an ICMP echo over an unprivileged ICMP socket, where the system allows
// those (net.ipv4.ping_group_range); otherwise, or with a port, one small UDP datagram (a DNS
// query for the root servers, which a resolver answers) to that port, and any datagram back,
// or the host's refusal, is the answer. The round trip is taken from the kernel's receive
// time, so it does not depend on how often the caller looks.
#include <chrono>
#include <string>

namespace eng {

class Ping {
  public:
    static constexpr int kDnsPort = 53;

    /// Sends at once. `budgetMs`: after that long without an answer the ping is done, failed.
    explicit Ping(std::string ipv4, int port = 0, int budgetMs = 1000);
    ~Ping();
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    const std::string& ip() const { return ip_; }
    /// True once the answer arrived or the budget is spent (or nothing could be sent).
    bool isDone();
    /// Round trip in milliseconds; -1 until (or without) an answer.
    int time() const { return time_; }
    /// Whether the ICMP echo was used (false: the UDP datagram).
    bool icmp() const { return icmp_; }

  private:
    void Send(int port);
    void Close();

    std::string ip_;
    int fd_ = -1;
    bool icmp_ = false;
    bool done_ = false;
    int time_ = -1;
    int budgetMs_;
    std::chrono::steady_clock::time_point sentSteady_;
    long long sentRealNs_ = 0;  // CLOCK_REALTIME, the clock of the kernel's receive stamps
};

}  // namespace eng
