#pragma once

#include "proxy/juntuan_proxy.h"
#include "shell/service.h"

namespace tripod {

/// Shows, wherever the player is by then, the lists and fights that the legion's replies bring: the rankings, a
/// legion's members, the applications, the war's fight and log, and the battles to watch.
class LegionReplies final : public Service {
 public:
  using Service::Service;
  /// Follows the replies for the run.
  void follow();

 private:
  void showMembers(const std::vector<LegionMember>& members) const;
  void showDamage(const std::vector<LegionDamage>& list) const;
  void showPower(const std::vector<LegionRanking>& list) const;
  void showWarFight(const WarFightList& list) const;
  void watch(const LegionFought& fought) const;
  void watchAgain(const LegionWarReplayed& replay) const;
};

}  // namespace tripod
