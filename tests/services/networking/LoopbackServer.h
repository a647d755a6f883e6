/*
 * Runs an HTTP listener on its own thread for the life of one object, so a test can send real
 * requests and then read their targets back.
 */
#pragma once

#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace servicestest {

// A plain-HTTP server on 127.0.0.1 (a free port) that records the raw target of every GET and
// answers `status`.
class LoopbackServer {
 public:
  explicit LoopbackServer(int status = 200) : status_(status) {
    server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      {
        // The handler runs on a server thread while targets() may run on the test's, so both take
        // the lock.
        std::lock_guard lock(mutex_);
        targets_.push_back(req.target);
      }
      res.status = status_;
      res.set_content("ok", "text/plain");
    });
    // Binding before the thread starts settles the port, so port() is valid once the constructor
    // returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    // listen_after_bind() returns only after stop(), so joining first would hang.
    server_.stop();
    thread_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  std::vector<std::string> targets() const {
    std::lock_guard lock(mutex_);
    return targets_;
  }

 private:
  httplib::Server server_;
  int status_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> targets_;
};

}  // namespace servicestest
