#include "realm/server.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>

#include "realm/static_files.h"
#include "realm/world.h"

namespace tripod::realm {
namespace {

using httplib::Request;
using httplib::Response;

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kGateway = "/amfphp/gateway.php";
constexpr const char* kJson = "application/json";
constexpr std::size_t kLargestBody = std::size_t{1} << 20;
constexpr std::size_t kMostThreads = 64;

/// In place of the library's own options, under which two servers could share a port.
void reuseAddressOnly(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// A thread for each connection while there are connections waiting, up to a limit, so that clients that send slowly
/// hold only threads of their own.
class Workers final : public httplib::TaskQueue {
 public:
  // Both are called from the listening thread only.
  void enqueue(std::function<void()> job) override {
    {
      const std::scoped_lock lock(mutex_);
      jobs_.push_back(std::move(job));
      if (jobs_.size() > idle_ && threads_.size() < kMostThreads) threads_.emplace_back([this] { work(); });
    }
    wake_.notify_one();
  }

  /// Finishes the connections that were taken.
  void shutdown() override {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

 private:
  void work() {
    std::unique_lock lock(mutex_);
    while (true) {
      ++idle_;
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      --idle_;
      if (jobs_.empty()) return;
      const std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

/// Only the gateway takes a body, which it reads itself. The library would read any other whole, whatever its size.
httplib::Server::HandlerResponse refuseOtherBodies(const Request& request, Response& response) {
  const bool bodiless = request.method == "GET" || request.method == "HEAD";
  const bool toGateway = request.method == "POST" && request.path == kGateway;
  if (bodiless || (toGateway && !request.is_multipart_form_data())) return httplib::Server::HandlerResponse::Unhandled;
  response.status = toGateway ? 415 : 405;
  return httplib::Server::HandlerResponse::Handled;
}

/// The body as it was sent, unpacked and unchunked, or nothing when it is longer than the limit or broken. The limit
/// on the declared length alone lets a body in chunks or packed through.
std::optional<std::string> readBody(const httplib::ContentReader& reader, Response& response) {
  std::string body;
  bool tooLong = false;
  const bool whole = reader([&](const char* data, std::size_t size) {
    tooLong = size > kLargestBody - body.size();
    if (!tooLong) body.append(data, size);
    return !tooLong;
  });
  if (whole) return body;
  response.status = tooLong || response.status == 413 ? 413 : 400;
  return std::nullopt;
}

}  // namespace

Server::Server(const Options& options) : realm_(options), http_(std::make_unique<httplib::Server>()) {
  http_->new_task_queue = [] { return new Workers(); };
  http_->set_tcp_nodelay(true).set_payload_max_length(kLargestBody);
  http_->set_pre_routing_handler(refuseOtherBodies);
  // A connection that is kept open would hold a thread, and delay stopping.
  http_->set_keep_alive_max_count(1);
  bind(options.port);
  addRoutes(options);
  thread_ = std::thread([this] { http_->listen_after_bind(); });
  // Until it runs it cannot be stopped.
  while (!http_->is_running()) std::this_thread::yield();
}

Server::~Server() {
  http_->stop();
  thread_.join();
}

void Server::bind(int port) {
  socket_t listening = INVALID_SOCKET;
  http_->set_socket_options([&](socket_t socket) {
    listening = socket;
    reuseAddressOnly(socket);
  });
  const int bound = port == 0 ? http_->bind_to_any_port(kHost) : http_->bind_to_port(kHost, port) ? port : -1;
  http_->set_socket_options(reuseAddressOnly);
  if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
  // The library's queue of five connections drops the rest of a crowd, which then tries again only seconds later.
  ::listen(listening, SOMAXCONN);
  const std::string address = fmt::format("{}:{}", kHost, bound);
  url_ = fmt::format("http://{}/", address);
  realm_.editWorld([&](World& world) { world.setAddress(address); });
}

void Server::addRoutes(const Options& options) {
  const StaticFiles files(options.staticFolder);
  http_->Post(kGateway, [this](const Request& request, Response& response, const httplib::ContentReader& reader) {
    if (const auto body = readBody(reader, response)) {
      const bool retry = request.get_param_value("retry") == "1";
      response.set_content(realm_.answer(request.get_param_value("target"), *body, retry), kJson);
    }
  });
  http_->Get("/assets.php", [this, files](const Request&, Response& response) {
    response.set_content(files.newestPack(url_).dump(), kJson);
  });
  http_->Get("/patch.php",
             [files](const Request&, Response& response) { response.set_content(files.patchList().dump(), kJson); });
  http_->Get("/static/(.*)", [files](const Request& request, Response& response) {
    if (const auto content = files.read(request.matches[1].str())) {
      response.set_content(*content, "application/octet-stream");
    } else {
      response.status = 404;
    }
  });
}

}  // namespace tripod::realm
