#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "realm/character.h"
#include "realm/options.h"

namespace tripod::realm {

class Commands;

/// The stand-in login and game servers without their HTTP. Every function may be called from any thread.
class Realm {
 public:
  explicit Realm(Options options = {});
  ~Realm();

  /// The reply text for a remoting target such as "project100.hero.getList". By the time it returns, the state file
  /// holds what the command changed; a command that fails changes nothing. A retry of a game command that was answered
  /// a short while ago gets that reply again, and the command is not done twice.
  std::string answer(const std::string& target, const std::string& body, bool retry = false);

  Seconds now() const;
  /// Moves server time on, in addition to its clock's own movement.
  void advance(Seconds seconds);

  /// Lets a test read or change the character that logged in last, and through it the world. The client learns of a
  /// change at its next login.
  void editCharacter(const std::function<void(const Character&)>& edit);
  /// Lets a test read or change the world: its configuration, its shared records, any character.
  void editWorld(const std::function<void(World&)>& edit);
  /// What has gone wrong in the stand-in itself; a test fails when there is anything.
  std::vector<std::string> faults();

 private:
  struct Answered {
    Seconds at = 0;
    Json reply;
  };
  /// A game command's reply, kept once the command's changes are saved.
  struct Answering {
    Guid guid = 0;
    std::string request;
    Json reply;
  };

  Json dispatch(const std::string& target, const Json& body, bool retry);
  Json play(const std::string& command, const Json& body, bool retry);

  std::mutex mutex_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Commands> commands_;
  /// Each player's recent replies by command and body.
  std::map<Guid, std::map<std::string, Answered>> answered_;
  std::optional<Answering> answering_;
};

}  // namespace tripod::realm
