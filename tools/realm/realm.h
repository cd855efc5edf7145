#pragma once

#include <functional>
#include <memory>
#include <mutex>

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
  /// holds what the command changed; a command that fails changes nothing.
  std::string answer(const std::string& target, const std::string& body);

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
  Json dispatch(const std::string& target, const Json& body);
  Json play(const std::string& command, const Json& body);

  std::mutex mutex_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Commands> commands_;
};

}  // namespace tripod::realm
