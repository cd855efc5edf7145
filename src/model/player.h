#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "data/units.h"

namespace tripod {

class Clock;
class Json;
class Log;
class Tables;

// clang-format off
struct Account; struct Role; struct Config;
class RoleHeros; class RoleEquip; class RoleHorse; class RoleSkills; class RoleMice; class RoleItems; class RoleSoldier;
class RoleTroops;
struct RoleActivity; struct RoleArena; struct RoleCamp; struct RoleIssue; struct RoleJunTuan; struct RoleLadderWar;
struct RoleLeiTai; struct RoleMail; struct RoleMaps; struct RolePay; struct RoleQuest; class RoleReward;
struct RoleTimeLimitReward;
// clang-format on

/// Everything known about one player. It outlives its entities, which refer back to it.
///
/// The parts are references so that this header stays light: to use one, include the header named after its type
/// (`RoleHeros` is in "model/role_heros.h"). A const player therefore does not protect them.
class Player {
  struct Parts;
  std::unique_ptr<Parts> parts_;

 public:
  Player(const Tables& gameTables, const Clock& deviceClock, Log& console);
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  /// Server time: the device clock shifted by `config.fix_time`.
  Seconds now() const;
  /// The lord's level; 0 while there is no lord.
  int level() const;
  /// Replaces `config` by the reply of "config.get", whose `fix_time` is the server's present time.
  void loadConfig(const Json& reply);
  /// Clears the daily counters when the day of the month has changed since the last call. Call it before every
  /// request; it does nothing until the configuration has loaded.
  void zero_clock_reset();
  /// Forgets everything, as before the first login. The references below stay good.
  void clear();

  const Tables& tables;
  const Clock& clock;
  Log& log;

  Account& account;
  Role& role;
  Config& config;

  RoleHeros& heros;
  RoleEquip& equip;
  RoleHorse& horse;
  RoleSkills& skills;
  RoleMice& mice;
  RoleItems& items;
  RoleSoldier& soldier;
  RoleTroops& troops;

  RoleActivity& activity;
  RoleArena& arena;
  RoleCamp& camp;
  RoleIssue& issue;
  RoleJunTuan& juntuan;
  RoleLadderWar& ladder_war;
  RoleLeiTai& leitai;
  RoleMail& mail;
  RoleMaps& maps;
  RolePay& pay;
  RoleQuest& quest;
  RoleReward& reward;
  RoleTimeLimitReward& time_limit_reward;

  /// Told each time the schedule entry of an event without a daily window is checked; the client shows the player
  /// `ActivityOpened::kMisconfiguredText`.
  std::function<void()> onMisconfiguredActivity;

 private:
  std::optional<int> reset_day_;
};

}  // namespace tripod
