#pragma once

#include <atomic>
#include <memory>

#include "base/clock.h"
#include "base/log.h"
#include "base/random.h"
#include "realm/feed.h"
#include "realm/options.h"
#include "realm/password_failures.h"
#include "realm/record.h"
#include "realm/store.h"

namespace tripod::realm {

class Character;

/// What all commands share: the stored state, the tables, the configuration, the time and the dice.
class World {
 public:
  explicit World(Options options);
  ~World();

  const Options& options() const { return options_; }
  const Tables& tables() const { return *options_.tables; }
  Store& store() { return store_; }
  Random& random() { return random_; }
  Log& log() { return log_; }
  /// The keys of "config.get" that are the same for everyone.
  Json& config() { return config_; }

  /// These three may be called from any thread.
  Seconds now() const { return options_.clock->now() + offset_; }
  void advance(Seconds seconds) { offset_ += seconds; }
  /// The midnight with which today began.
  Seconds midnight() const;

  /// Kept apart from the state, since a refused login undoes what it has changed there.
  PasswordFailures& passwordFailures() { return passwordFailures_; }

  /// The host and port under which the realms are listed.
  const std::string& address() const { return address_; }
  void setAddress(std::string address) { address_ = std::move(address); }

  /// A command group's state that belongs to no one character, such as the arena's ladder.
  Record shared(const std::string& group) { return Record(store_, "shared/" + group); }
  /// 1, 2, 3 ... for each kind of thing.
  Amount nextId(const std::string& kind) { return shared("ids").add(kind); }
  Feed marquee();
  /// Puts a line on everyone's marquee.
  void announce(const std::string& text);

  /// A player or a computer character; refuses with `kNoSuchCharacter` when there is none.
  Character character(Guid guid);
  /// The computer rivals, weakest first.
  std::vector<Character> rivals();
  /// The computer crowd that fills the lists of other players, and all computer characters: rivals, then crowd.
  std::vector<Character> crowd();
  std::vector<Character> computers();
  std::vector<Character> players();
  /// The rivals, then the players.
  std::vector<Character> characters();

 private:
  Options options_;
  SystemClock systemClock_;
  Log log_;
  std::unique_ptr<Tables> ownTables_;
  Store store_;
  Random random_;
  Json config_;
  std::atomic<Seconds> offset_ = 0;
  PasswordFailures passwordFailures_;
  std::string address_ = "127.0.0.1";
};

}  // namespace tripod::realm
