/*
 * Starts an HTTP server on a free local port and sends Native's posts and downloads through it.
 * Each route stands for one way a server can behave: echo, redirect, error status, cut body or
 * silence. The helpers post() and download() start a transfer and settle() until nothing is in
 * flight, so a test sees the outcome as a plain value. The fixture's limits of 2 seconds and 1000
 * bytes per reply decide when a post is given up.
 */
#include <httplib.h>

#include <future>
#include <thread>

#include "native/curl_http_client.h"
#include "native/digest.h"
#include "native_fixture.h"

namespace tripod {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HttpTest : public NativeTest {
 protected:
  // Binding happens in the initializer because base needs the port, so server has to be declared
  // before base.
  HttpTest() : base("http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"))) {
    // Handlers of /silent block their thread, so several workers are needed for other requests to
    // be served meanwhile.
    server.new_task_queue = [] { return new httplib::ThreadPool(4); };
    // Closes each connection after one request, so that no worker stays tied to an idle client.
    server.set_keep_alive_max_count(1);
    route("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.body =
          request.get_param_value("target") + "|" + request.get_header_value("Content-Type") + "|" + request.body;
    });
    route("/file", [this](auto&, auto& response) { response.body = content; });
    route("/moved", [](auto&, auto& response) { response.set_redirect("/file"); });
    route("/loop", [](auto&, auto& response) { response.set_redirect("/loop"); });
    route("/local", [](auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
    // Holds the request until the destructor sets the promise; the client has to give up by its
    // own time limit.
    route("/silent", [this](auto&, auto&) { released.wait(); });
    route("/error", [](auto&, auto& response) {
      response.status = 502;
      response.body = "{}";
    });
    route("/cut", [](auto&, httplib::Response& response) {
      // Announces 100 bytes but sends 2: the call at offset 0 writes "{}", the next one comes with
      // offset 2 and returns false. What arrived is valid JSON, so only the length tells that it
      // was cut.
      response.set_content_provider(100, "text/plain", [](auto offset, auto, httplib::DataSink& sink) {
        return offset == 0 && sink.write("{}", 2);
      });
    });
    // Started after the routes are in place, so the handler table does not change while the server
    // thread reads it.
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  ~HttpTest() override {
    // Must come before the join: a handler still waiting on the future would keep the server
    // thread from ending.
    release.set_value();
    server.stop();
    thread.join();
  }

  void route(const std::string& path, const httplib::Server::Handler& handler) {
    server.Get(path, handler).Post(path, handler);
  }

  std::vector<std::string> post(const std::string& url) {
    std::vector<std::string> replies;
    native.amfHttpClient().doPost(url, "a.b&c", R"({"name":"关羽"})", [&](auto& text) { replies.push_back(text); });
    // The callback may not run inside doPost itself, only from a later poll.
    EXPECT_THAT(replies, IsEmpty());
    settle();
    return replies;
  }

  int download(const std::string& path, const std::string& dir, std::optional<std::string> cksum = std::nullopt) {
    int status = -1;
    native.httpDownload().doGet(
        base + path, dir, "a.png", [&](int result, auto&) { status = result; }, nullptr, true, std::move(cksum));
    settle();
    return status;
  }

  // Far above the 1000 bytes allowed for a reply, so posting to /file fails while a download of it
  // succeeds.
  const std::string content = std::string(300'000, 'x');
  httplib::Server server;
  std::string base;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future();
  std::thread thread;
};

TEST_F(HttpTest, PostsTheBodyAsItIs) {
  EXPECT_THAT(post(base + "/echo"), ElementsAre(R"(a.b&c|application/json|{"name":"关羽"})"));
}

TEST_F(HttpTest, EveryFailureCallsBackOnceWithAnEmptyText) {
  for (const std::string& url :
       {base + "/error", base + "/missing", base + "/cut", base + "/file", base + "/loop", base + "/local",
        base + "/silent", std::string("http://127.0.0.1:1/"), std::string("file:///etc/passwd"), std::string("::")}) {
    EXPECT_THAT(post(url), ElementsAre("")) << url;
  }
}

TEST_F(HttpTest, ASlowRequestAndAThrowingCallbackHoldUpNoOther) {
  AMFHttpClient& client = native.amfHttpClient();
  bool answered = false;
  client.doPost(base + "/silent", "t", "{}", nullptr);
  client.doPost(base + "/echo", "t", "{}", [&](auto&) {
    // The second post starts inside the callback that then throws, so its answer shows that the
    // throw lost neither the client nor the new request.
    client.doPost(base + "/echo", "t", "{}", [&](auto&) { answered = true; });
    throw std::runtime_error("a broken handler");
  });
  while (!answered) native.poll();
  // The silent request is the one left, still within its 2 seconds.
  EXPECT_EQ(native.inFlight(), 1U);
  // The exception ends up in the log as one report, which TearDown counts.
  expectedReports = 1;
}

TEST_F(HttpTest, ADownloadTakesItsPlaceOnlyWhenItIsWholeAndMatches) {
  replaceFile(writable() / "items/a.png", "old");
  EXPECT_EQ(download("/cut", "items/"), HttpTransfers::kFailed);
  EXPECT_EQ(download("/missing", "items/"), 404);
  EXPECT_EQ(download("/file", "items/", checksum("other")), HttpTransfers::kFailed);
  EXPECT_EQ(download("/file", "items/", ""), HttpTransfers::kFailed);
  EXPECT_EQ(readFile(writable() / "items/a.png"), "old");

  EXPECT_EQ(download("/moved", "items/", checksum(content)), 200);
  EXPECT_EQ(readFile(writable() / "items/a.png"), content);
  // Also shows that the failed attempts left no partial file behind.
  EXPECT_THAT(files(), ElementsAre("items/a.png"));
}

TEST_F(HttpTest, ADownloadNeverLeavesTheWritableArea) {
  std::filesystem::create_directory_symlink(home.path(), writable() / "link");
  // "a/../../" goes down one folder and up two, so it ends above the writable area; "link/" has no
  // dots but leads out through the symlink.
  for (const std::string& dir :
       {std::string("../"), std::string("a/../../"), std::string("link/"), home.path().string() + "/"}) {
    EXPECT_EQ(download("/file", dir), HttpTransfers::kFailed) << dir;
  }
  EXPECT_THAT(files(), IsEmpty());
}

TEST_F(HttpTest, ThePackDownloadReportsPercentAndCode) {
  std::vector<int> codes;
  int percent = 0;
  const auto onDone = [&](int code) { codes.push_back(code); };
  native.doHttpUtilsDownload(
      onDone, [&](int now) { percent = now; }, base + "/file", "assets2.zip", "");
  settle();
  native.doHttpUtilsDownload(onDone, nullptr, base + "/missing", "assets3.zip", "");
  settle();
  // Success is reported as 0 here, not as the HTTP status 200 that doGet passes on.
  EXPECT_THAT(codes, ElementsAre(0, testing::Ne(0)));
  EXPECT_EQ(percent, 100);
  EXPECT_THAT(files(), ElementsAre("assets2.zip"));
}

}  // namespace
}  // namespace tripod
