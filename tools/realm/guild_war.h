#pragma once

#include <optional>

#include "realm/guilds.h"

namespace tripod::realm {

class Call;

/// The weekly legion war, derived from the clock. The eight legions of highest power as of Tuesday 24:00 are placed;
/// round 1 is on Wednesday, round 2 on Friday and the final on Sunday, each from 20:00 to 22:00. A fight still open
/// at 22:00 is finished by automatic battles.
class GuildWar {
 public:
  explicit GuildWar(World& world);

  /// The whole reply of "guild.getWarLog" for the caller.
  Json warLog(const Character& me) const;
  Json fightList(const Character& me, Amount fight) const;
  Json logList(Amount fight) const;
  /// The stored record of one battle, as the battle screen reads `retval`.
  Json logResult(Amount battle) const;
  void save(const Character& me) const;
  /// The caller attacks a member of the other legion of his running fight; returns the fight record.
  Json attack(Call& call, Guid target) const;
  /// The war's one reward, for a member who has updated his state.
  void claimReward(Call& call) const;
  Json powerLadder() const;
  /// The legions placed first and second in the last war that has ended.
  std::optional<std::pair<Amount, Amount>> lastWinners() const;

 private:
  Record record() const;
  Record fights() const;
  /// Makes the bracket and the rounds' fights that are due, and finishes fights whose round has ended.
  void catchUp() const;
  void startRound(int round) const;
  void finish(const Record& fight) const;
  void decide(const Record& fight, bool attackerWon) const;
  /// The fight that the legion has open now, if any.
  std::optional<Record> runningFightOf(Amount guild) const;
  Record stateOf(const Record& fight, const Character& member) const;
  /// One battle between two members, with their health carried over; returns whether the first won.
  bool battle(const Record& fight, const Character& attacker, const Character& defender, Json* record) const;
  Json memberList(const Record& fight, Amount guild) const;
  std::vector<Amount> bracket() const;

  World* world_;
  /// Wednesday 00:00 of the war that is on, or has last been.
  Seconds placing_;
};

/// A legion's power: the sum of its members'.
double guildPower(const Guild& guild);

}  // namespace tripod::realm
