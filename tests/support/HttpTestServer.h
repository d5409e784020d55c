/*
 * Start() binds and listens, then leaves the socket to an accept thread, which gives each accepted
 * connection a thread running Serve(). That thread reads one request, records it and gets a Reply
 * from the handler under mutex_, then waits out the delay and sends without holding the lock.
 * Tests read the recorded requests or swap the handler through the same mutex. stop_ tells the
 * threads to finish, and Stop() joins them before Restart() calls Start() again.
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: binds port 0 (or a port given back by an
// earlier run) and answers each request with what the test's handler returns, which can be
// slow, chunked, oversized, a redirect or a dropped connection. One thread per connection;
// Stop() ends them all.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testhttp {

struct Received {
    std::string method;
    std::string path;
    std::string body;
};

// A non-empty location adds its header whatever the status. With drop set nothing is sent, but the
// delay is still waited out before the connection closes.
struct Reply {
    int status = 200;
    std::string body;
    int delayMs = 0;       ///< wait before answering
    bool chunked = false;  ///< send the body in chunked transfer encoding
    bool drop = false;     ///< close the connection without answering
    std::string location;  ///< a Location header (redirects)
};

inline Reply Answer(int status, std::string body = {}, int delayMs = 0) {
    Reply r;
    r.status = status;
    r.body = std::move(body);
    r.delayMs = delayMs;
    return r;
}
inline Reply Chunked(std::string body) {
    Reply r = Answer(200, std::move(body));
    r.chunked = true;
    return r;
}
inline Reply Redirect(std::string location) {
    Reply r = Answer(302);
    r.location = std::move(location);
    return r;
}
inline Reply Dropped() {
    Reply r;
    r.drop = true;
    return r;
}

class Server {
  public:
    using Handler = std::function<Reply(const Received&)>;

    explicit Server(Handler h, int port = 0) : handler_(std::move(h)) { Start(port); }
    ~Server() { Stop(); }

    int port() const { return port_; }
    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Returns a copy, so a test can look through it while connection threads go on recording.
    std::vector<Received> Requests() {
        std::lock_guard lock(mutex_);
        return received_;
    }
    size_t RequestCount() {
        std::lock_guard lock(mutex_);
        return received_.size();
    }
    // Waits for a handler call in progress, as Serve() makes that call under the same mutex; later
    // requests get the new handler.
    void SetHandler(Handler h) {
        std::lock_guard lock(mutex_);
        handler_ = std::move(h);
    }

    /// Closes the listening socket and every connection (a killed server).
    void Stop() {
        // A negative descriptor marks a stopped server, so the destructor does nothing after an
        // explicit Stop().
        if (listenFd_ < 0) return;
        // Set before the socket is shut down, so delayed replies end early and a connection
        // accepted at the last moment is closed unserved.
        stop_ = true;
        ::shutdown(listenFd_, SHUT_RDWR);
        ::close(listenFd_);
        listenFd_ = -1;
        // The accept thread goes first because it appends to connections_; once it has ended, the
        // vector can be walked and cleared without a lock.
        if (acceptThread_.joinable()) acceptThread_.join();
        for (auto& t : connections_) t.join();
        connections_.clear();
    }
    /// Starts again on the same port.
    void Restart() {
        Stop();
        // port_ keeps its number through Stop(), so clients can reuse their URLs. received_ is not
        // cleared, so request counts run on across a restart.
        Start(port_);
    }

  private:
    void Start(int port) {
        stop_ = false;
        listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // SO_REUSEADDR lets Restart() bind the port again while old connections on it are still in
        // TIME_WAIT.
        int one = 1;
        ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(port));
        if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(listenFd_, 16) != 0)
            throw std::runtime_error("test server: cannot bind 127.0.0.1");
        // With port 0 the kernel picks a free port; getsockname() tells which, and Url() and
        // Restart() rely on it.
        socklen_t len = sizeof a;
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        acceptThread_ = std::thread([this] { AcceptLoop(); });
    }

    void AcceptLoop() {
        for (;;) {
            int fd = ::accept(listenFd_, nullptr, nullptr);
            // Shutting down the listening socket in Stop() makes accept() fail, which ends this
            // loop.
            if (fd < 0) return;
            if (stop_) {
                ::close(fd);
                return;
            }
            connections_.emplace_back([this, fd] { Serve(fd); });
        }
    }

    // Returns false if the peer closes or an error comes before the whole request has arrived;
    // Serve() then neither records nor answers it.
    static bool ReadRequest(int fd, Received& r) {
        std::string buf;
        char tmp[4096];
        size_t headerEnd;
        while ((headerEnd = buf.find("\r\n\r\n")) == std::string::npos) {
            ssize_t n = ::recv(fd, tmp, sizeof tmp, 0);
            if (n <= 0) return false;
            buf.append(tmp, static_cast<size_t>(n));
        }
        std::string head = buf.substr(0, headerEnd);
        // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the method is "GET" and the path the
        // 2 characters from 4, "/a".
        size_t sp1 = head.find(' '), sp2 = head.find(' ', sp1 + 1);
        r.method = head.substr(0, sp1);
        r.path = head.substr(sp1 + 1, sp2 - sp1 - 1);
        size_t length = 0;
        // Only these two spellings are recognised; without either the length stays 0 and no more
        // body is waited for.
        for (const char* key : {"Content-Length: ", "content-length: "})
            if (size_t p = head.find(key); p != std::string::npos)
                length = std::stoul(head.substr(p + std::char_traits<char>::length(key)));
        // The last recv() may have brought part of the body along with the headers, so reading
        // goes on from what is already there.
        r.body = buf.substr(headerEnd + 4);
        while (r.body.size() < length) {
            ssize_t n = ::recv(fd, tmp, sizeof tmp, 0);
            if (n <= 0) return false;
            r.body.append(tmp, static_cast<size_t>(n));
        }
        return true;
    }

    // Sleeps in 5 ms steps so that Stop() need not wait out a long delay.
    void SleepUnlessStopped(int ms) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!stop_ && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    // send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that hung
    // up into an error return instead of a SIGPIPE that would kill the test program.
    static void SendAll(int fd, const std::string& s) {
        size_t off = 0;
        while (off < s.size()) {
            ssize_t n = ::send(fd, s.data() + off, s.size() - off, MSG_NOSIGNAL);
            if (n <= 0) return;
            off += static_cast<size_t>(n);
        }
    }

    void Serve(int fd) {
        Received req;
        if (ReadRequest(fd, req)) {
            Reply reply;
            {
                // Handlers run one at a time and must not call Requests(), RequestCount() or
                // SetHandler(), which lock this same non-recursive mutex. The lock ends before the
                // delay, so slow replies can overlap and a request counts before it is answered.
                std::lock_guard lock(mutex_);
                received_.push_back(req);
                reply = handler_(req);
            }
            SleepUnlessStopped(reply.delayMs);
            if (!reply.drop && !stop_) Send(fd, reply);
        }
        ::close(fd);
    }

    static void Send(int fd, const Reply& reply) {
        // Each connection carries a single request, and the header tells the client not to reuse
        // it.
        std::string head =
            "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nConnection: close\r\n";
        if (!reply.location.empty()) head += "Location: " + reply.location + "\r\n";
        if (!reply.chunked) {
            head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n";
            SendAll(fd, head + reply.body);
            return;
        }
        SendAll(fd, head + "Transfer-Encoding: chunked\r\n\r\n");
        // A body of 2500 bytes goes out as chunks of 1000, 1000 and 500, their sizes written in
        // hex as 3e8, 3e8 and 1f4. An empty body skips the loop and sends just the closing zero
        // chunk.
        for (size_t off = 0; off < reply.body.size(); off += 1000) {
            std::string piece = reply.body.substr(off, 1000);
            char size[16];
            std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
            SendAll(fd, size + piece + "\r\n");
        }
        SendAll(fd, "0\r\n\r\n");
    }

    Handler handler_;
    std::mutex mutex_;
    std::vector<Received> received_;
    std::atomic<bool> stop_{false};
    int listenFd_ = -1;
    int port_ = 0;
    std::thread acceptThread_;
    std::vector<std::thread> connections_;
};

}  // namespace testhttp
