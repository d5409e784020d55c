#pragma once
// A UDP responder on 127.0.0.1 for ping tests: answers each datagram with a copy after
// `delayMs` (or never, with a negative delay) and counts what it received.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace testudp {

/// A UDP socket bound to a free port of 127.0.0.1, its port in *port.
inline int BoundSocket(int* port) {
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    *port = ntohs(a.sin_port);
    return fd;
}

class Responder {
  public:
    explicit Responder(int delayMs) : delayMs_(delayMs) {
        fd_ = BoundSocket(&port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~Responder() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    int port = 0;
    std::atomic<int> received{0};
    /// When the last answer left (steady clock), for round trips a loaded machine stretches.
    std::atomic<std::chrono::steady_clock::time_point> lastAnswer{};

  private:
    void Serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) != 1) continue;
            char buf[1500];
            sockaddr_in from{};
            socklen_t len = sizeof from;
            ssize_t n =
                ::recvfrom(fd_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
            if (n < 0) continue;
            ++received;
            if (delayMs_ < 0) continue;
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs_));
            lastAnswer = std::chrono::steady_clock::now();
            ::sendto(fd_, buf, static_cast<size_t>(n), 0, reinterpret_cast<sockaddr*>(&from), len);
        }
    }
    int fd_ = -1;
    int delayMs_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

/// A loopback port with nothing listening (bound, then closed).
inline int ClosedPort() {
    int port = 0;
    ::close(BoundSocket(&port));
    return port;
}

}  // namespace testudp
