/*
 * Answers HTTP requests one at a time on a single background thread. The constructor binds and
 * listens before it starts that thread, so Url() is valid and clients can connect as soon as it
 * returns. The destructor raises _stop, joins the thread and then closes the listening socket. The
 * routes have no lock, which is why they must be complete before requests arrive; the stop flag
 * and the request count are atomic because both threads use them.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 and a free port, serving fixed answers by path from a thread
// of its own until it is destroyed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>

namespace testing_support {

class LoopbackHttpServer {
 public:
  struct Response {
    int status = 200;
    std::string body;
    std::string location = {};  // a redirect's target
    int delayMs = 0;            // a slow server
  };

  explicit LoopbackHttpServer(std::map<std::string, Response> routes) : _routes(std::move(routes)) {
    _listen = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname then writes the chosen port back into
    // `address`.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (_listen < 0 || ::bind(_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_listen, 8) != 0 || ::getsockname(_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("cannot listen on the loopback interface");
    _port = ntohs(address.sin_port);
    // Started last, when the members Serve() uses are ready.
    _thread = std::thread([this] { Serve(); });
  }
  ~LoopbackHttpServer() {
    _stop = true;
    _thread.join();
    ::close(_listen);
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // Before the first request only.
  void AddRoute(const std::string& path, Response response) { _routes[path] = std::move(response); }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
  int Requests() const { return _requests; }

 private:
  void Serve() {
    while (!_stop) {
      pollfd fd{_listen, POLLIN, 0};
      // The 50 ms limit lets the loop notice _stop when nobody connects.
      if (::poll(&fd, 1, 50) <= 0) continue;
      const int client = ::accept(_listen, nullptr, nullptr);
      if (client < 0) continue;
      std::string request;
      char buffer[4096];
      // Reads up to the blank line that ends the headers; a request body is not waited for.
      while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
      }
      // Counted before the reply is sent, so a client that has its answer already sees itself in
      // Requests().
      ++_requests;
      const size_t start = request.find(' ') + 1;
      // The path is the second word of the request line: "GET /moved HTTP/1.1" gives "/moved".
      const std::string path = request.substr(start, request.find(' ', start) - start);
      auto it = _routes.find(path);
      const Response response = it != _routes.end() ? it->second : Response{404, "not found"};
      std::this_thread::sleep_for(std::chrono::milliseconds(response.delayMs));
      const std::string location = response.location.empty() ? "" : "Location: " + response.location + "\r\n";
      const std::string reply = "HTTP/1.1 " + std::to_string(response.status) + " X\r\nContent-Type: application/json\r\n" + location +
                                "Content-Length: " + std::to_string(response.body.size()) +
                                "\r\nConnection: close\r\n\r\n" + response.body;
      for (size_t sent = 0; sent < reply.size();) {
        // MSG_NOSIGNAL turns a client that hung up into an error return; otherwise SIGPIPE could
        // end the test program.
        const ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
      }
      ::close(client);
    }
  }

  std::map<std::string, Response> _routes;
  int _listen = -1;
  int _port = 0;
  std::atomic<bool> _stop{false};
  std::atomic<int> _requests{0};
  std::thread _thread;
};

}  // namespace testing_support
