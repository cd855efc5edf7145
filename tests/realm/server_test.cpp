/*
 * Tests the HTTP server and the state file beneath it. Ordinary requests go through the client's
 * own native layer, which works asynchronously: a request is started, settle runs until nothing is
 * in flight, and then the result is read. Requests that a proper client would not send are written
 * byte by byte over a RawConnection. The tests of storage leave HTTP out and use a Realm with a
 * state file, looking at the file itself or opening a second realm on it.
 */
#include "realm/server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <thread>

#include "base/files.h"
#include "base/temporary_folder.h"
#include "native/digest.h"
#include "native/native.h"
#include "support/realm_test.h"

namespace tripod::realm {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

/// A connection to the stand-in that sends bytes exactly as it is given them, however oddly or slowly.
class RawConnection {
 public:
  // The port is what follows the last colon of the url, and stoi stops at the closing slash:
  // ":8080/" gives 8080. The host is ignored, and the connection goes to the loopback address.
  explicit RawConnection(const std::string& url) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      throw std::runtime_error("cannot connect");
    }
  }
  // The destructor closes the socket, so a copy would close the same descriptor twice.
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;
  ~RawConnection() { close(socket_); }

  /// False once the server has stopped listening.
  bool send(std::string_view bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
      // A call may take fewer bytes than offered, hence the loop. MSG_NOSIGNAL turns a closed
      // connection into an error result, where SIGPIPE would otherwise end the test process.
      const ssize_t now = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (now <= 0) return false;
      sent += static_cast<std::size_t>(now);
    }
    return true;
  }

  /// Ends a body that has no length. The server then writes no answer.
  void endSending() { shutdown(socket_, SHUT_WR); }

  /// The status of the answer, or 0 when the server hung up without one.
  int status() {
    std::string answer;
    char buffer[4096];
    // Reads until the server closes the connection or an error ends it. The status code is the
    // three digits after the nine characters of "HTTP/1.1 ".
    for (ssize_t got = 0; (got = recv(socket_, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, got);
    return answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : 0;
  }

 private:
  int socket_;
};

std::string gzipped(const std::string& text) {
  z_stream stream{};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
  // format.
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  // deflateBound gives the largest size the result can have, so one call with Z_FINISH is enough.
  // The string is cut to the real length afterwards.
  std::string packed(deflateBound(&stream, text.size()), '\0');
  // The cast is needed for the type of next_in. deflate does not write to its input.
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

std::string chunked(const std::string& text) {
  constexpr std::size_t kChunk = 65'536;
  std::string chunks;
  for (std::size_t at = 0; at < text.size(); at += kChunk) {
    const std::string chunk = text.substr(at, kChunk);
    // Each chunk is headed by its size in hexadecimal: 100,000 bytes go out as chunks headed 10000
    // and 86a0. A chunk of size 0 ends the body, and it is all that an empty text produces.
    chunks += fmt::format("{:x}\r\n{}\r\n", chunk.size(), chunk);
  }
  return chunks + "0\r\n\r\n";
}

class ServerTest : public testing::Test {
 protected:
  void settle() {
    // Waits until the started requests are done. Results captured by a callback must not be read
    // before this returns.
    while (native.inFlight() > 0) {
      native.waitForProgress();
      native.poll();
    }
  }

  /// The body of a successful answer, else its status.
  std::string get(const std::string& url) {
    std::string answer;
    // The callback writes to a local variable, so settle has to run before the function returns.
    native.httpDownload().doGet(
        url, "", "", [&](int status, auto& body) { answer = status == 200 ? body : std::to_string(status); }, nullptr,
        false);
    settle();
    return answer;
  }

  // Declared first because the members below take their paths from it. It is therefore also
  // destroyed last, after native has let go of its files.
  TemporaryFolder folder;
  const std::filesystem::path stateFile = folder.path() / "state/realm.json";
  Log log;
  Native native{{.home = folder.path() / "home"}, log};
};

TEST_F(ServerTest, TheGatewayListsRealmsAtItsOwnAddress) {
  Server server;
  Json realms;
  native.amfHttpClient().doPost(server.url() + "amfphp/gateway.php", "loginService100.realm.getList", "{}",
                                [&](auto& text) { realms = Json::parse(text).value()["retval"]; });
  settle();
  const std::string address = realms.at(0)["ip"].toText();
  // The listed address has neither scheme nor closing slash, so both are added before comparing.
  EXPECT_EQ("http://" + address + "/", server.url());
  // The first server still holds the port, so a second one there must fail loudly instead of
  // starting unheard.
  EXPECT_THROW(Server({.port = std::stoi(address.substr(address.find(':') + 1))}), std::runtime_error);
  // Without a static folder there are no patches, an asset pack of size 0 and no files to fetch.
  EXPECT_EQ(get(server.url() + "patch.php"), "[]");
  EXPECT_EQ(Json::parse(get(server.url() + "assets.php")).value()["size"], 0);
  EXPECT_EQ(get(server.url() + "static/CMakeLists.txt"), "404");
}

TEST_F(ServerTest, TheFileServerOffersItsFolderAndNothingElse) {
  const auto files = folder.path() / "static";
  replaceFile(files / "assets9.zip", "old");
  // As text "10" sorts before "9", so this pair shows that versions are compared as numbers.
  replaceFile(files / "assets10.zip", "newest");
  replaceFile(files / "items/1.png", "picture");
  replaceFile(folder.path() / "secret", "secret");
  // The link lies inside the folder but leads out of it. It must be neither listed as a patch nor
  // served.
  std::filesystem::create_symlink(folder.path() / "secret", files / "link");
  Server server({.staticFolder = files});

  const Json pack = Json::parse(get(server.url() + "assets.php?platform=local&v=100")).value();
  EXPECT_EQ(pack["version"], 10);
  EXPECT_EQ(get(pack["url"].toText()), "newest");
  // The asset packs are not listed among the patches. The size 7 is the length of "picture".
  EXPECT_EQ(Json::parse(get(server.url() + "patch.php?patch_code=0")),
            Json::list({Json{{"filename", "1.png"}, {"path", "items/"}, {"size", 7}, {"cksum", checksum("picture")}}}));
  EXPECT_EQ(get(server.url() + "static/items/1.png"), "picture");
  for (const std::string& path :
       {std::string("..%2Fsecret"), std::string("link"), (folder.path() / "secret").string()}) {
    EXPECT_EQ(get(server.url() + "static/" + path), "404") << path;
  }
}

TEST_F(ServerTest, ABodyBeyondTheLimitIsRefusedHoweverItIsSent) {
  Server server;
  const auto registration = [](const std::string& name, std::size_t padding) {
    // The padding makes the body as large as wanted while the form stays valid, so a registration
    // that fails can be put down to the size.
    return Json{{"username", name}, {"password", "x"}, {"padding", std::string(padding, ' ')}}.dump();
  };
  const auto post = [&](const std::string& path, const std::string& headers, const std::string& body) {
    RawConnection connection(server.url());
    // The result of send is ignored, since the server may stop reading in the middle of a body
    // that is too large.
    connection.send(fmt::format("POST {}?target=loginService1.account.register HTTP/1.1\r\nHost: here\r\n{}\r\n{}",
                                path, headers, body));
    // This header stands for a body of unstated length, which ends when the sender closes its
    // half.
    if (headers.starts_with("Connection: close")) connection.endSending();
    return connection.status();
  };
  const std::string gateway = "/amfphp/gateway.php";
  const std::string large = registration("large", 1'100'000);
  // Eight million spaces pack into far less than the large body, so the limit has to apply to the
  // unpacked size.
  const std::string packed = gzipped(registration("packed", 8'000'000));

  EXPECT_EQ(post(gateway, "Transfer-Encoding: chunked\r\n", chunked(registration("small", 1000))), 200);
  // The server may hang up while the body is still being sent, and the answer is then lost, so 0
  // is accepted beside 413.
  EXPECT_THAT(post(gateway, "Transfer-Encoding: chunked\r\n", chunked(large)), AnyOf(413, 0));
  EXPECT_THAT(post(gateway, fmt::format("Content-Length: {}\r\n", large.size()), large), AnyOf(413, 0));
  EXPECT_THAT(post(gateway, "Connection: close\r\n", large), AnyOf(400, 413, 0));
  EXPECT_THAT(post(gateway, fmt::format("Content-Encoding: gzip\r\nContent-Length: {}\r\n", packed.size()), packed),
              AnyOf(413, 0));
  EXPECT_EQ(post("/static/x", "Transfer-Encoding: chunked\r\n", chunked(large)), 405);

  Visitor visitor(server.realm());
  const auto exists = [&](const char* name) {
    // Any answer other than kNoSuchAccount means that the account is there.
    return visitor.send("loginService1.account.login", {{"username", name}, {"password", "x"}})["retval"]["errorno"] !=
           static_cast<int>(Error::kNoSuchAccount);
  };
  // The small account proves that the question works. Without it, the two negative answers below
  // would say little.
  EXPECT_TRUE(exists("small"));
  for (const char* name : {"large", "packed"}) EXPECT_FALSE(exists(name)) << name;
}

TEST_F(ServerTest, ClientsThatSendSlowlyDoNotHoldUpTheOthers) {
  constexpr int kSlowClients = 3;
  constexpr int kMostBytes = 400;
  Server server;
  std::atomic<bool> answered = false;
  std::atomic<int> started = 0;
  std::atomic<int> ranOut = 0;
  std::vector<std::jthread> slow;
  for (int i = 0; i < kSlowClients; ++i) {
    slow.emplace_back([&] {
      RawConnection connection(server.url());
      // The header line is longer than the bytes that are sent, and no blank line follows, so none
      // of these requests is ever complete.
      const std::string request = "POST /amfphp/gateway.php HTTP/1.1\r\nX-Padding: " + std::string(kMostBytes, 'x');
      for (int sent = 0; !answered; ++sent) {
        // At 50 milliseconds a byte, 400 bytes last for about 20 seconds. Running out before the
        // other client is answered means that it had to wait.
        if (sent == kMostBytes) {
          ++ranOut;
          return;
        }
        connection.send(request.substr(sent, 1));
        // Counted after the third byte, so that all the slow requests are under way before the
        // ordinary one starts.
        if (sent == 2) ++started;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    });
  }
  while (started < kSlowClients) std::this_thread::yield();

  Json realms;
  native.amfHttpClient().doPost(server.url() + "amfphp/gateway.php", "loginService1.realm.getList", "{}",
                                [&](auto& text) { realms = Json::parse(text).value()["retval"]; });
  settle();
  // Read before answered is set, to record how things stood when the answer came. Setting answered
  // then lets the threads stop, as their destructors wait for them.
  const int ranOutFirst = ranOut;
  answered = true;
  EXPECT_EQ(realms.items().size(), 2);
  EXPECT_EQ(ranOutFirst, 0) << "the answer waited for the slow clients";
}

TEST_F(ServerTest, EveryStoredTextIsBoundedSoTheStateFileStaysSmall) {
  Realm realm({.stateFile = stateFile});
  Visitor me(realm);
  const std::string megabyte(1 << 20, '1');
  const auto refusal = [&](const std::string& command, const Json& body) {
    return Error{me.send(command, body)["retval"]["errorno"].toInt()};
  };
  // Each form breaks one limit, the first three by a single character: 32 for the name, 64 for the
  // password and 24 for the phone.
  for (const Json& form : {Json{{"username", std::string(33, 'a')}, {"password", "x"}},
                           Json{{"username", "a"}, {"password", std::string(65, 'x')}},
                           Json{{"username", "a"}, {"password", "x"}, {"phone", std::string(25, '1')}},
                           Json{{"username", "a"}, {"password", "x"}, {"phone", megabyte}}}) {
    EXPECT_EQ(refusal("loginService1.account.register", form), Error::kBadAccountForm) << form.dump().substr(0, 80);
  }
  const std::string longestName = "赵子龙赵子龙赵子龙赵子龙赵子龙赵子龙赵子龙赵子龙赵子龙赵子龙赵子";
  // Every field is at its longest. The name's characters take three bytes each in UTF-8, so the
  // limit must count characters and not bytes.
  const Json account =
      me.account("account.register",
                 {{"username", longestName}, {"password", std::string(64, 'x')}, {"phone", std::string(24, '1')}});
  EXPECT_EQ(
      refusal("loginService1.account.change", {{"password", "y"}, {"phone", megabyte}, {"token", account["token"]}}),
      Error::kBadAccountForm);
  // Thirteen characters are one too many for a role, and the twelve below are accepted.
  EXPECT_EQ(refusal("project1.role.register", {{"char_name", "赵子龙赵子龙赵子龙赵子龙赵"}, {"id", 1}}),
            Error::kBadName);
  me.call("role.register", {{"char_name", "赵子龙赵子龙赵子龙赵子龙"}, {"id", 1}});

  // Had one of the megabytes been stored, the file would be far beyond this size.
  EXPECT_LT(std::filesystem::file_size(stateFile), 64 * 1024);
}

TEST_F(ServerTest, WhatWasAnsweredIsOnDiskWithoutItsSecrets) {
  Realm first({.stateFile = stateFile});
  Visitor me(first);
  const Json account = me.account("account.register", {{"username", "a"}, {"password", "open sesame"}});
  me.call("role.register", {{"char_name", "阿斗"}, {"id", 2}});
  me.call("guide.save", {{"pos", 2}});

  // The first realm is still open, so the file must have been written by the time of the answer
  // and not on closing.
  const std::string state = readFile(stateFile).value();
  for (const std::string& secret :
       {std::string("open sesame"), account["token"].toText(), account["auth_key"].toText()}) {
    EXPECT_THAT(state, Not(HasSubstr(secret)));
  }
  Realm second({.stateFile = stateFile});
  Visitor again(second);
  // The login from the first realm must also work in the second, although the file does not hold
  // its secrets as plain text.
  again.login = me.login;
  // Position 2 was saved, so the second digit is set.
  EXPECT_THAT(again.call("role.login")["first_guide"].toText(), testing::StartsWith("010"));
}

TEST_F(ServerTest, ACommandThatCannotBeSavedFailsAndChangesNothing) {
  Realm realm({.stateFile = stateFile});
  Visitor me(realm);
  me.enter("阿斗");
  std::filesystem::remove_all(stateFile.parent_path());
  // A plain file under the folder's name keeps the folder from being created again, so saving has
  // to fail.
  replaceFile(stateFile.parent_path(), "a file where the folder was");
  EXPECT_EQ(me.send("project1.guide.save", {{"pos", 1}})["error"]["code"], static_cast<int>(Error::kCannotSave));

  std::filesystem::remove(stateFile.parent_path());
  // The first digit is 0, so the step whose saving failed was not kept in memory either. With the
  // obstacle gone, saving works again in the same realm.
  EXPECT_THAT(me.call("guide.save", {{"pos", 2}})["first_guide"].toText(), testing::StartsWith("010"));
}

TEST_F(ServerTest, ADamagedStateFileIsNotOverwritten) {
  // The text breaks off in the middle of a key. The realm must refuse to open on it instead of
  // starting with an empty world.
  replaceFile(stateFile, "{\"account");
  EXPECT_THROW(Realm({.stateFile = stateFile}), std::runtime_error);
}

}  // namespace
}  // namespace tripod::realm
