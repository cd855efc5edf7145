/*
 * Measures how a realm process answers a thousand clients at once while a few others hold
 * unfinished requests open. crowd() starts the process, registers one player over HTTP and builds
 * both requests before any client thread runs. Each of the thousand threads opens a connection per
 * request and gathers its own waits, which are merged under a lock and sorted for the figures once
 * the threads are joined.
 */
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "base/json.h"
#include "benchmarks.h"
#include "realm_process.h"
#include "rig.h"

namespace tripod {
namespace {

using std::chrono::steady_clock;

constexpr int kClients = 1000;
constexpr int kSlowClients = 3;
constexpr auto kRun = std::chrono::seconds(10);
constexpr std::int64_t kNow = 1'780'315'200;

// A blocking loopback connection for one request. A failed connect or send leaves connected_
// false, after which send() returns false and answer() yields nothing.
class Connection {
 public:
  explicit Connection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    connected_ = connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  // The destructor closes the socket, so a copy would close the same descriptor twice.
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { close(socket_); }

  bool send(std::string_view bytes) {
    for (std::size_t sent = 0; connected_ && sent < bytes.size();) {
      // The kernel may take part of the bytes, hence the loop. MSG_NOSIGNAL turns a peer's hang-up
      // into an error here, where SIGPIPE would end the whole benchmark.
      const ssize_t now = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      connected_ = now > 0;
      sent += connected_ ? static_cast<std::size_t>(now) : 0;
    }
    return connected_;
  }

  /// The body of a whole answer with status 200, or nothing.
  std::optional<std::string> answer() {
    std::string text;
    char buffer[4096];
    // Reads until the peer closes, so the answer ends with the connection and Content-Length is
    // not looked at.
    for (ssize_t got = 0; connected_ && (got = recv(socket_, buffer, sizeof buffer, 0)) > 0;) text.append(buffer, got);
    const std::size_t body = text.find("\r\n\r\n");
    if (!text.starts_with("HTTP/1.1 200") || body == std::string::npos) return std::nullopt;
    return text.substr(body + 4);
  }

 private:
  int socket_;
  bool connected_ = false;
};

std::string post(const std::string& target, const Json& body) {
  const std::string text = body.dump();
  return fmt::format(
      "POST /amfphp/gateway.php?target={} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
      "Content-Length: {}\r\n\r\n{}",
      target, text.size(), text);
}

Json call(int port, const std::string& target, const Json& body) {
  Connection connection(port);
  connection.send(post(target, body));
  const auto answer = connection.answer();
  return answer ? Json::parse(*answer).value_or(Json())["retval"] : Json();
}

/// A new player with a character, whose login the crowd shares.
Json newPlayer(int port) {
  const Json account = call(port, "loginService1.account.register1Key", Json::record());
  Json login{{"sig_uid", account["sig_uid"]}, {"auth_key", account["auth_key"]}};
  Json role = login;
  role.set("char_name", "众人");
  role.set("id", 1);
  login.set("guid", call(port, "project1.role.register", role)["guid"]);
  require(login["guid"].toInt64() != 0, "a character for the crowd");
  return login;
}

/// A thousand clients ask, each one request at a time, for ten seconds: half of them the list of realms, half a game
/// command. Three more clients meanwhile send a byte a second. Figures: the answers, and how long the slowest of each
/// hundred waited.
void crowd(benchmark::State& state) {
  const RealmProcess realm(kNow);
  const int port = std::stoi(realm.url().substr(realm.url().rfind(':') + 1));
  const std::array requests{post("loginService1.realm.getList", Json::record()),
                            post("project1.mail.getList", newPlayer(port))};

  std::mutex mutex;
  std::vector<double> waits;
  std::atomic<int> failures = 0;
  for (auto _ : state) {
    const auto end = steady_clock::now() + kRun;
    // Leaving the iteration's scope joins the jthreads, so waits and failures are complete when
    // they are read below.
    std::vector<std::jthread> clients;
    for (int i = 0; i < kSlowClients; ++i) {
      clients.emplace_back([&] {
        Connection connection(port);
        const std::string& request = requests[0];
        // At a byte a second the request is still unfinished after ten seconds, so its connection
        // stays open for the whole run.
        for (std::size_t sent = 0; steady_clock::now() < end && sent < request.size(); ++sent) {
          connection.send(request.substr(sent, 1));
          std::this_thread::sleep_for(std::chrono::seconds(1));
        }
      });
    }
    for (int i = 0; i < kClients; ++i) {
      clients.emplace_back([&, i] {
        std::vector<double> own;
        // Starting at i makes even clients begin with the realms and odd ones with the mail, after
        // which each alternates.
        for (int asked = i; steady_clock::now() < end; ++asked) {
          const auto start = steady_clock::now();
          Connection connection(port);
          const bool answered = connection.send(requests[asked % 2]) && connection.answer();
          if (!answered) ++failures;
          if (answered) own.push_back(std::chrono::duration<double, std::milli>(steady_clock::now() - start).count());
        }
        // Taken once per client, after its last request, so that the lock adds nothing to the
        // waits.
        const std::scoped_lock lock(mutex);
        waits.insert(waits.end(), own.begin(), own.end());
      });
    }
  }
  std::ranges::sort(waits);
  state.counters["answers"] = static_cast<double>(waits.size());
  state.counters["failures"] = failures.load();
  // With 200 waits this is index 198, the second slowest. The index stays below the size for any
  // list that is not empty.
  state.counters["p99_ms"] = waits.empty() ? 0 : waits[waits.size() * 99 / 100];
  state.counters["slowest_ms"] = waits.empty() ? 0 : waits.back();
}

}  // namespace

void registerCrowdBenchmark() {
  // One iteration, since kRun sets its length, and wall time, since the main thread spends the run
  // waiting for the others.
  benchmark::RegisterBenchmark("realm/crowd", crowd)->Iterations(1)->Repetitions(1)->UseRealTime();
}

}  // namespace tripod
