// A tiny HTTP/1.1 server on 127.0.0.1 for tests: one thread, one connection at a time,
// answers each GET through a handler and counts the requests.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace TestNet {

struct Reply {
  int status = 200;
  std::string body;
  bool chunked = false;  // send the body in pieces with pauses (progress reports)
};

// The socket is already listening when the constructor returns, so a client may connect at once.
// The handler runs on the server's thread, so anything it shares with the test needs its own
// synchronization.
class LoopbackServer {
 public:
  // handler(path, index of this request from 0)
  explicit LoopbackServer(std::function<Reply(const std::string&, int)> handler) : handler_(std::move(handler)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd_, 16);
    // Binding to port 0 made the system pick a free port; getsockname reads back which one, so
    // tests running side by side do not collide.
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Run(); });
  }
  ~LoopbackServer() {
    // The order matters: the thread must have ended before fd_ is closed, or Run could poll a
    // closed descriptor. A request being served is finished first.
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int Requests() const { return count_; }
  std::vector<std::string> Paths() const {
    std::lock_guard lock(m_);
    return paths_;
  }

 private:
  void Run() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      // The short timeout brings the loop back to stop_ every 20 ms while no client connects.
      if (::poll(&p, 1, 20) <= 0) continue;
      const int client = ::accept(fd_, nullptr, nullptr);
      if (client < 0) continue;
      Serve(client);
      ::close(client);
    }
  }

  void Serve(int client) {
    std::string request;
    char buffer[4096];
    // Headers may arrive in several reads, so bytes are gathered up to the blank line that ends
    // them. A client that stalls for 2 s or hangs up gets no reply and is not counted.
    while (request.find("\r\n\r\n") == std::string::npos) {
      pollfd p{client, POLLIN, 0};
      if (::poll(&p, 1, 2000) <= 0) return;
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      request.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t sp1 = request.find(' '), sp2 = request.find(' ', sp1 + 1);
    // For "GET /ok HTTP/1.1" the spaces are at 3 and 7, so this takes 3 characters from 4: "/ok".
    const std::string path = request.substr(sp1 + 1, sp2 - sp1 - 1);
    int index = 0;
    {
      // The lock ends before the handler is called, so a handler may call Paths() without
      // deadlock.
      std::lock_guard lock(m_);
      paths_.push_back(path);
      index = count_++;
    }
    const Reply reply = handler_(path, index);
    const std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Length: " +
                             std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
    Send(client, head);
    if (!reply.chunked) {
      Send(client, reply.body);
      return;
    }
    // Adding 1 keeps the step above zero and the pieces to four at most: 10 bytes go out as 3, 3,
    // 3 and 1.
    const std::size_t piece = reply.body.size() / 4 + 1;
    for (std::size_t at = 0; at < reply.body.size(); at += piece) {
      Send(client, reply.body.substr(at, piece));
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
  }

  static void Send(int client, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
      // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that hung
      // up into an error return instead of a SIGPIPE that would end the test program.
      const ssize_t n = ::send(client, data.data() + done, data.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return;
      done += static_cast<std::size_t>(n);
    }
  }

  std::function<Reply(const std::string&, int)> handler_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> count_{0};
  mutable std::mutex m_;
  std::vector<std::string> paths_;
  std::thread thread_;
};

}  // namespace TestNet
