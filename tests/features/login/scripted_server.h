/*
 * Serves pages from memory over HTTP on a thread of its own. A test writes pages with serve()
 * while the server's thread reads them in answer(), so both take the mutex. Paths are given
 * without their leading slash, as url() already ends with one.
 */
#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <thread>

namespace tripod {

/// A file server on loopback whose pages a test writes.
class ScriptedServer {
 public:
  // The system chooses a free port. `http_` has to be declared before `url_`, because its binding
  // supplies the port number.
  ScriptedServer() : url_("http://127.0.0.1:" + std::to_string(http_.bind_to_any_port("127.0.0.1")) + "/") {
    http_.new_task_queue = [] { return new httplib::ThreadPool(1); };
    // Each connection carries a single request.
    http_.set_keep_alive_max_count(1);
    http_.Get("/(.*)", [this](const auto& request, auto& response) { answer(request.matches[1], response); });
    thread_ = std::thread([this] { http_.listen_after_bind(); });
    while (!http_.is_running()) std::this_thread::yield();
  }

  ~ScriptedServer() {
    // Listening must end first, or the join would wait forever.
    http_.stop();
    thread_.join();
  }

  const std::string& url() const { return url_; }

  /// The connection breaks off `missing` bytes before the end that it has announced.
  void serve(const std::string& path, const std::string& body, std::size_t missing = 0) {
    const std::scoped_lock lock(mutex_);
    pages_[path] = {body, missing};
  }

 private:
  struct Page {
    std::string body;
    std::size_t missing = 0;
  };

  void answer(const std::string& path, httplib::Response& response) {
    const std::scoped_lock lock(mutex_);
    response.status = pages_.contains(path) ? 200 : 404;
    if (!pages_.contains(path)) return;
    // Copied because the content is sent after the lock has been released, when serve() may
    // already have replaced the page.
    const Page page = pages_.at(path);
    // The full length is announced, but `missing` bytes fewer are written. With 10 bytes and 3
    // missing, 7 are sent; the next call comes with offset 7 and returns false, which breaks the
    // connection off. `missing` must not exceed the size of the body.
    response.set_content_provider(page.body.size(), "text/plain", [page](auto offset, auto, httplib::DataSink& sink) {
      return offset == 0 && sink.write(page.body.data(), page.body.size() - page.missing);
    });
  }

  httplib::Server http_;
  std::string url_;
  std::mutex mutex_;
  std::map<std::string, Page> pages_;
  std::thread thread_;
};

}  // namespace tripod
