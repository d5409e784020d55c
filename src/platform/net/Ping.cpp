/*
 * Sends one request as the object is built, then polls a non-blocking socket for the answer.
 * Send() opens an ICMP or UDP socket, connects it and sends the payload; isDone() reads at most
 * one datagram per call and turns it into a round trip, or gives up once the budget is spent. Both
 * work on fd_ and done_: when done_ is set the socket is closed, and further calls return at once.
 * A failed ping leaves time_ at -1.
 */
#include "platform/net/Ping.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>

namespace eng {

namespace {

long long RealNowNs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

uint16_t RandomId() {
    static std::minstd_rand gen{std::random_device{}()};
    return static_cast<uint16_t>(gen());
}

// A standard query for the root's name servers: a 12-byte header with one question, the root
// name (one zero byte), type NS, class IN.
std::string RootNsQuery() {
    uint16_t id = RandomId();
    const unsigned char q[] = {static_cast<unsigned char>(id >> 8),
                               static_cast<unsigned char>(id & 0xff),
                               0x01,
                               0x00,  // recursion desired
                               0x00,
                               0x01,
                               0x00,
                               0x00,
                               0x00,
                               0x00,
                               0x00,
                               0x00,  // 1 question
                               0x00,
                               0x00,
                               0x02,
                               0x00,
                               0x01};
    // The length is given because the query holds zero bytes: 12 of header, 1 for the name, 2 for
    // the type and 2 for the class make 17.
    return {reinterpret_cast<const char*>(q), sizeof q};
}

// An echo request; the kernel's ping socket sets the identifier and the checksum.
std::string EchoRequest() {
    icmphdr h{};
    h.type = ICMP_ECHO;
    h.code = 0;
    h.un.echo.sequence = htons(1);
    return {reinterpret_cast<const char*>(&h), sizeof h};
}

}  // namespace

Ping::Ping(std::string ipv4, int port, int budgetMs) : ip_(std::move(ipv4)), budgetMs_(budgetMs) {
    Send(port);
}

Ping::~Ping() {
    Close();
}

void Ping::Close() {
    if (fd_ >= 0) ::close(fd_);
    // isDone() closes early and the destructor closes again; -1 keeps that second call off a
    // descriptor number the process may have reused.
    fd_ = -1;
}

void Ping::Send(int port) {
    sentSteady_ = std::chrono::steady_clock::now();
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    // Checked before the cast to 16 bits below, where 65536 would become 0. A host name also ends
    // here, as inet_pton takes dotted decimal.
    if (inet_pton(AF_INET, ip_.c_str(), &addr.sin_addr) != 1 || port < 0 || port > 65535) {
        done_ = true;
        return;
    }
    if (port == 0) {
        fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
        icmp_ = fd_ >= 0;
        if (!icmp_) port = kDnsPort;  // not allowed here: the datagram instead
    }
    if (!icmp_) fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        done_ = true;
        return;
    }
    addr.sin_port = htons(static_cast<uint16_t>(port));
    int on = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);
    std::string payload = icmp_ ? EchoRequest() : RootNsQuery();
    // Connected, so only that host's answer (or its refusal) is read back.
    sentRealNs_ = RealNowNs();
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::send(fd_, payload.data(), payload.size(), 0) != static_cast<ssize_t>(payload.size())) {
        Close();
        done_ = true;
    }
}

bool Ping::isDone() {
    if (done_) return true;
    char buffer[512];
    char control[CMSG_SPACE(sizeof(timespec))];
    iovec iov{buffer, sizeof buffer};
    msghdr msg{};
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    ssize_t n = ::recvmsg(fd_, &msg, MSG_DONTWAIT);
    auto elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::steady_clock::now() - sentSteady_)
                         .count();
    bool refused = n < 0 && errno == ECONNREFUSED;  // the host itself said no: it is there
    // A ping socket delivers the ICMP header first, without an IP header. Another ICMP message is
    // read and dropped and the wait goes on, while over UDP even an empty datagram counts.
    bool echoReply = icmp_ && n >= static_cast<ssize_t>(sizeof(icmphdr)) &&
                     reinterpret_cast<const icmphdr*>(buffer)->type == ICMP_ECHOREPLY;
    bool answered = refused || (n >= 0 && (!icmp_ || echoReply));
    if (answered) {
        long long arrivedNs = 0;
        // After a refusal recvmsg has filled nothing in, so n >= 0 keeps the loop off the unset
        // control buffer.
        for (cmsghdr* c = CMSG_FIRSTHDR(&msg); n >= 0 && c; c = CMSG_NXTHDR(&msg, c))
            if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_TIMESTAMPNS) {
                timespec ts{};
                std::memcpy(&ts, CMSG_DATA(c), sizeof ts);
                arrivedNs = static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
            }
        // Without a stamp arrivedNs is 0, and a wall clock set back can put it before the send;
        // both cases use the steady clock instead. An answer stamped 20.9 ms after sending gives
        // 20, even when first looked for after 1500 ms.
        time_ = arrivedNs > sentRealNs_ ? static_cast<int>((arrivedNs - sentRealNs_) / 1'000'000)
                                        : static_cast<int>(elapsedMs);
        done_ = true;
    } else if (elapsedMs >= budgetMs_) {
        done_ = true;
    }
    if (done_) Close();
    return done_;
}

}  // namespace eng
