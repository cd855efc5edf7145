#pragma once

#include <string>
#include <vector>

#include "data/units.h"

namespace tripod {

class Fields;

enum class MailType { kNone, kMail, kArenaReport, kLadderReport };
enum class ReportOutcome { kNone, kAttackWon, kAttackLost, kDefenceHeld, kDefenceLost };

/// A mail or a battle report.
struct Mail {
  int id = 0;
  MailType mail_type = MailType::kNone;
  /// The time as shown, and as a number.
  std::string stamp;
  Seconds stamp_1 = 0;

  std::string title;
  std::string content;
  /// A reward string, or "".
  std::string reward;
  /// 1 once the reward has been collected.
  int get = 0;

  // Reports: the outcome, the other player and the new rank or floor.
  ReportOutcome type = ReportOutcome::kNone;
  std::string d_name;
  std::string data;

  bool hasRewardWaiting() const { return !reward.empty() && get == 0; }
  void fields(Fields& f);
};

struct RoleMail {
  std::vector<Mail> list;
  std::vector<Mail> a_list;

  /// Whether a mail of `list` has a reward waiting.
  bool getIsNew() const;
  void fields(Fields& f);
};

}  // namespace tripod
