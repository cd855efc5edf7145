#pragma once

#include "realm/guilds.h"

namespace tripod::realm {

class Call;

/// The legion boss open now and the legion's fights against it. Its health lasts from fight to fight for as long as
/// it is open, and the computer members wear it down with the clock.
class GuildBoss {
 public:
  explicit GuildBoss(const Guild& guild);

  /// The row of `BasicJunTuanBoss` open now; 0 when none is.
  int rowId() const { return row_; }
  /// "1 <health>" while a boss is open and alive, else "": the client reads an empty text as a dead boss.
  std::string healthText() const;
  Json info() const;
  /// The caller fights it; returns the fight record, and tallies the damage.
  Json fight(Call& call) const;
  /// The members by damage dealt, most first.
  Json ladder() const;

 private:
  Record state() const;
  void letComputersFight() const;

  Guild guild_;
  int row_ = 0;
};

}  // namespace tripod::realm
