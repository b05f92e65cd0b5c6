// A loopback server that accepts every connection and never answers: a TLS client waits for the
// handshake that never comes. It counts the connections it accepted and those still open (a
// connection closes when the client closes its end), and a test waits for those counts to reach
// what it expects rather than for some time to pass.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace tessera::testing {

class SilentServer {
public:
    SilentServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0 || ::listen(listener_, 64) != 0)
            throw std::runtime_error("no loopback port to listen on");
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Run(); });
    }
    ~SilentServer() {
        stopping_ = true;
        thread_.join();
        for (int fd : open_) ::close(fd);
        ::close(listener_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::string BaseAddress() const { return "https://127.0.0.1:" + std::to_string(port_); }
    /// Connections accepted so far, and those of them the client has not closed.
    int Accepted() const { return accepted_; }
    int Open() const { return openCount_; }
    /// Waits until `holds` is true of (accepted, open); false only when it never came, which a
    /// wait far longer than any busy machine takes tells from a slow one.
    bool WaitFor(const std::function<bool(int accepted, int open)>& holds) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kNeverSeconds, [&] { return holds(accepted_, openCount_); });
    }

private:
    // One thread polls the listener and every open connection; what a client sends is read and
    // dropped, and a read of nothing is the client's close.
    void Run() {
        while (!stopping_) {
            std::vector<pollfd> fds = {{listener_, POLLIN, 0}};
            for (int fd : open_) fds.push_back({fd, POLLIN, 0});
            if (::poll(fds.data(), fds.size(), 10) <= 0) continue;
            if (fds[0].revents & POLLIN) {
                const int fd = ::accept(listener_, nullptr, nullptr);
                if (fd >= 0) {
                    open_.push_back(fd);
                    Count(1);
                }
            }
            for (size_t i = 1; i < fds.size(); ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                char data[4096];
                if (::recv(fds[i].fd, data, sizeof data, 0) > 0) continue;
                ::close(fds[i].fd);
                open_.erase(std::find(open_.begin(), open_.end(), fds[i].fd));
                Count(0);
            }
        }
    }

    void Count(int newlyAccepted) {
        {
            std::lock_guard lock(mutex_);
            accepted_ += newlyAccepted;
            openCount_ = int(open_.size());
        }
        changed_.notify_all();
    }

    static constexpr std::chrono::seconds kNeverSeconds{120};

    int listener_ = -1;
    unsigned short port_ = 0;
    std::vector<int> open_;
    std::atomic<int> accepted_ = 0;
    std::atomic<int> openCount_ = 0;
    std::atomic<bool> stopping_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::thread thread_;
};

}  // namespace tessera::testing
