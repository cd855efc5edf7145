#pragma once

#include <string>

#include "realm/character.h"

namespace tripod::realm {

/// Mails of the server (type 1) and battle reports of the arena (2) and the ladder war (3).
inline constexpr int kMail = 1;
inline constexpr int kArenaReport = 2;
inline constexpr int kLadderReport = 3;
/// A mailbox keeps this many reports, the newest.
inline constexpr int kReportsKept = 20;

/// The mails, keyed by id, oldest first; the welcome is always the first.
Record mailsOf(const Character& owner);
/// The reports, keyed by id, oldest first.
Record reportsOf(const Character& owner);

/// Puts a mail into the mailbox, with a reward string to collect or none; answers its id.
Amount postMail(const Character& to, const std::string& title, const std::string& content,
                const std::string& reward = "");

/// One side's view of a fight that was not its own doing alone.
struct Report {
  int mailType = kArenaReport;
  /// "1" attacked and won, "2" attacked and lost, "3" was attacked and held, "4" was attacked and lost.
  std::string outcome;
  /// The new place or floor, for "1" and "4".
  std::string data;
  /// The fight as "mail.getLogResult" gives it back: the battle screen's `result` in replay form.
  Json fight;
};

/// Files the report for `to`, naming `other` as the other side, and drops the oldest beyond `kReportsKept`.
Amount postReport(const Character& to, const Character& other, const Report& report);

/// The stored record of a report: `fight`, `win` from the reader's side, and the other side's `d_name`, `d_level`
/// and `d_hero_id`. Refuses with `kNotFound` when the report is gone.
Record reportRecord(const Character& owner, Amount id);

}  // namespace tripod::realm
