#pragma once
// An HTTPS server on 127.0.0.1 for tests, with a certificate made for it at start: it records
// every request it receives and answers as told. Nothing leaves the machine.
// The library's package flags turn its TLS support on (CPPHTTPLIB_OPENSSL_SUPPORT).
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttps {
public:
  struct Received {
    std::string method, path, contentType, body;
  };

  LoopbackHttps() {
    dir_ = std::filesystem::temp_directory_path() /
           ("citydrive-https-" + std::to_string(::getpid()) + "-" + std::to_string(++Serial()));
    std::filesystem::create_directories(dir_);
    const std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
                            " -addext subjectAltName=IP:127.0.0.1 -keyout '" +
                            (dir_ / "key.pem").string() + "' -out '" + cert() + "' >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
    server_ = std::make_unique<httplib::SSLServer>(cert().c_str(), (dir_ / "key.pem").c_str());
    server_->Post(".*", [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); });
    server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); });
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // The socket already listens once bound; this only waits for the accepting loop.
    for (int i = 0; i < 1000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackHttps() {
    {
      std::lock_guard lock(m_);
      releaseHeld_ = true;
    }
    cv_.notify_all();
    server_->stop();
    thread_.join();
    std::filesystem::remove_all(dir_);
  }

  std::string cert() const { return (dir_ / "cert.pem").string(); }
  int port() const { return port_; }
  std::string Url(const std::string& path, const std::string& host = "127.0.0.1") const {
    return "https://" + host + ":" + std::to_string(port_) + path;
  }

  // Requests to `path` are answered with a redirect to `location`.
  void RedirectFrom(std::string path, std::string location) {
    std::lock_guard lock(m_);
    redirects_.emplace_back(std::move(path), std::move(location));
  }
  // Requests to `path` get no answer until the server stops (at most 20 s).
  void HoldAt(std::string path) {
    std::lock_guard lock(m_);
    held_.push_back(std::move(path));
  }

  std::vector<Received> received() {
    std::lock_guard lock(m_);
    return received_;
  }
  // Waits (a bounded time) until `n` requests have come in.
  bool WaitFor(std::size_t n, std::chrono::milliseconds limit = std::chrono::milliseconds(10000)) {
    std::unique_lock lock(m_);
    return cv_.wait_for(lock, limit, [&] { return received_.size() >= n; });
  }

private:
  static int& Serial() {
    static int n = 0;
    return n;
  }

  void Answer(const httplib::Request& req, httplib::Response& res) {
    std::unique_lock lock(m_);
    received_.push_back({req.method, req.path, req.get_header_value("Content-Type"), req.body});
    cv_.notify_all();
    for (const auto& [path, location] : redirects_)
      if (req.path == path) {
        res.set_redirect(location, 302);
        return;
      }
    for (const auto& path : held_)
      if (req.path == path) {
        cv_.wait_for(lock, std::chrono::seconds(20), [&] { return releaseHeld_; });
        break;
      }
    res.set_content("ok", "text/plain");
  }

  std::filesystem::path dir_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = -1;
  std::mutex m_;
  std::condition_variable cv_;
  std::vector<Received> received_;
  std::vector<std::pair<std::string, std::string>> redirects_;
  std::vector<std::string> held_;
  bool releaseHeld_ = false;
};
