// A one-shot HTTP server on 127.0.0.1 for fetch tests: answers the first request it gets with a
// fixed status and body, then stops. It gives up by itself if no request comes within a few
// seconds, so a test that never connects still ends.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace remote_config_test {

// The constructor does all the setup and starts a thread for the single exchange; the destructor
// waits for that thread. Tests should check IsListening before using Url, since setup can fail
// without throwing.
class LoopbackHttpServer {
 public:
  LoopbackHttpServer(int status, std::string body) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one, so parallel tests do not collide. The getsockname
    // call below then reads back the number chosen.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listener_, 1) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      // Any failed step leaves port_ at 0 and no thread running, which is what IsListening
      // reports. The destructor still closes a socket that was opened.
      return;
    }
    port_ = ntohs(address.sin_port);
    const std::string reason = status == 200 ? "OK" : "Error";
    response_ = "HTTP/1.1 " + std::to_string(status) + " " + reason +
                "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                std::to_string(body.size()) + "\r\n\r\n" + body;
    // The thread starts last, once the response is complete, so it can read the members without a
    // lock.
    thread_ = std::thread([this] { ServeOnce(); });
  }
  // The join comes before the close because the thread may still be waiting on the listening
  // socket. If no request came, this can take up to the five-second timeout.
  ~LoopbackHttpServer() {
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  bool IsListening() const { return port_ != 0; }
  std::string Url(const std::string& path = "/config.json") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  void ServeOnce() {
    pollfd waiting{listener_, POLLIN, 0};
    if (::poll(&waiting, 1, 5000) <= 0) return;
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0) return;
    std::string request;
    char buffer[1024];
    // A request may arrive in several pieces, so reading goes on until the blank line that ends
    // the headers. A timeout or a closed connection ends the reading early, and the answer is
    // still attempted.
    while (request.find("\r\n\r\n") == std::string::npos) {
      pollfd readable{connection, POLLIN, 0};
      if (::poll(&readable, 1, 5000) <= 0) break;
      const ssize_t got = ::recv(connection, buffer, sizeof(buffer), 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<std::size_t>(got));
    }
    std::size_t sent = 0;
    while (sent < response_.size()) {
      // One send may take only part of the response, hence the running offset. MSG_NOSIGNAL turns
      // a client that has hung up into an error return; otherwise SIGPIPE would by default end the
      // whole test process.
      const ssize_t wrote = ::send(connection, response_.data() + sent, response_.size() - sent, MSG_NOSIGNAL);
      if (wrote <= 0) break;
      sent += static_cast<std::size_t>(wrote);
    }
    ::close(connection);
  }

  int listener_ = -1;
  int port_ = 0;
  std::string response_;
  std::thread thread_;
};

}  // namespace remote_config_test
