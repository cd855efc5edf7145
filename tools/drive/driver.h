#pragma once

#include <memory>
#include <stdexcept>
#include "data/units.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/temporary_folder.h"
#include "drive/network.h"
#include "engine/geometry.h"
#include "native/native.h"
#include "realm/options.h"
#include "shell/client.h"
#include "shell/window_params.h"

namespace tripod {

struct BattleParams;

class Backend;
class Widget;

namespace realm {
class Realm;
class Server;
}  // namespace realm

struct DriverOptions {
  /// Without a `serverUrl` the driver starts its own stand-in; without a `home` it uses a temporary one.
  NativeSettings native{.serverUrl = ""};
  realm::Options realm;
  /// Takes the client's log; standard error by default.
  Log::Sink logSink;
  /// What the client draws on, which must outlive the driver; a headless one by default.
  Backend* backend = nullptr;
};

/// A command could not be carried out.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The real client without a window, on a stepped clock. Time moves only inside its calls, sixty frames a second, and
/// every frame waits for the requests in flight. Paths are those of `findVisible`. Failures throw `DriverError`.
class Driver {
 public:
  /// What the driver calls a character that it makes, unless the name is taken.
  static constexpr auto kLordName = "赵子衿";
  /// Where the opening movie's battle asks for a touch; its dialogues take one anywhere.
  static constexpr Vec2 kMovieBattleSpot{384, 88};

  /// The client is wired but shows nothing until `start`, `login` or `enterGame`.
  explicit Driver(DriverOptions options = {});
  ~Driver();

  /// Starts the client as the program does.
  void start();
  /// By touches, from the start to the home screen, with a new account and character if need be. Where the login popup
  /// asks for the stored account's password, `password` is typed, when given.
  void login(const std::string& password = "");
  /// The short way in for tests: logs the stored account, or a new one, in without screens and opens `window`, if any.
  void enterGame(const std::string& window = "", WindowParams params = {});
  /// Ends the client and makes a new one with the same home folder and servers.
  void restart();

  /// Calls `watcher` after every frame, also across restarts. What it throws ends the command that is under way.
  void watchFrames(std::function<void()> watcher) { frameWatcher_ = std::move(watcher); }
  void frames(int count);
  void wait(double seconds);
  /// Moves the clocks of client and stand-in on without playing the frames in between.
  void skipTime(std::int64_t seconds);
  /// Waits until that window is current or that path is visible.
  void until(std::string_view name);
  void until(std::string_view what, const std::function<bool()>& isReached);

  /// A touch at the widget's centre, after which a popup has had the time to open or close. Fails if something else
  /// would take the touch.
  void tap(std::string_view path);
  void tap(const Widget& widget);
  /// Keeps the finger on the widget for a while.
  void press(std::string_view path, double seconds);
  void touch(Vec2 point);
  void drag(Vec2 from, Vec2 to);
  /// Taps the text field and replaces its text.
  void type(std::string_view path, std::string_view text);
  /// Focuses the field, if it lacks the focus, and has the input method show `text` as its composition, not yet
  /// committed; an empty one ends the composition. Editing goes on.
  void compose(std::string_view path, std::string_view text);
  /// The input method commits `text` at the caret, as when the player picks a candidate. Editing goes on.
  void commit(std::string_view path, std::string_view text);
  void back();
  void shake();
  void open(const std::string& window, WindowParams params = {});
  /// Sends the command and opens the battle screen with its reply as the fight, to return to the campaign. Returns
  /// what the screen was opened with.
  BattleParams openBattle(const std::string& window, const std::string& command, Json fields);
  /// Asks the server for a duel and opens it.
  void openDuel(Guid d_guid, int type, int map_id);

  /// The current window's name.
  std::string window() const;
  bool isVisible(std::string_view path) const { return !findAll(path).empty(); }
  bool canTap(std::string_view path) const;
  Widget& find(std::string_view path) const;
  std::vector<Widget*> findAll(std::string_view path) const;
  std::string text(std::string_view path) const;
  Json tree() const;
  void shot(const std::filesystem::path& file);
  bool hasQuit() const { return quit_; }

  Client& client() const { return *client_; }
  template <typename T>
  T& get() const {
    return client_->get<T>();
  }
  Player& player() const { return client_->player(); }
  const Tables& tables() const { return client_->tables(); }
  Network& network() const { return *network_; }
  Log& log() { return log_; }
  /// Only when the driver has started its own stand-in.
  realm::Realm& realm() const;

 private:
  void makeClient();
  void awaitRequests();
  bool takesTouch(const Widget& widget) const;
  void touchFor(const Widget& widget, double seconds);

  DriverOptions options_;
  TemporaryFolder temporaryHome_;
  ManualClock clock_;
  Log log_;
  std::unique_ptr<realm::Server> server_;
  std::unique_ptr<Backend> headless_;
  std::unique_ptr<Client> client_;
  Network* network_ = nullptr;
  std::function<void()> frameWatcher_;
  std::int64_t frames_ = 0;
  bool quit_ = false;
};

}  // namespace tripod
