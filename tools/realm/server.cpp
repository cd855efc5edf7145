#include "realm/server.h"

#include <httplib.h>

#include "realm/static_files.h"
#include "realm/world.h"

namespace tripod::realm {
namespace {

using httplib::Request;
using httplib::Response;

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kJson = "application/json";
constexpr std::size_t kLargestBody = std::size_t{1} << 20;
constexpr std::size_t kThreads = 3;

/// In place of the library's own options, under which two servers could share a port.
void reuseAddressOnly(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

Server::Server(const Options& options) : realm_(options), http_(std::make_unique<httplib::Server>()) {
  http_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  http_->set_socket_options(reuseAddressOnly).set_tcp_nodelay(true).set_payload_max_length(kLargestBody);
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
  const int bound = port == 0 ? http_->bind_to_any_port(kHost) : http_->bind_to_port(kHost, port) ? port : -1;
  if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
  const std::string address = fmt::format("{}:{}", kHost, bound);
  url_ = fmt::format("http://{}/", address);
  realm_.editWorld([&](World& world) { world.setAddress(address); });
}

void Server::addRoutes(const Options& options) {
  const StaticFiles files(options.staticFolder);
  http_->Post("/amfphp/gateway.php", [this](const Request& request, Response& response) {
    response.set_content(realm_.answer(request.get_param_value("target"), request.body), kJson);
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
