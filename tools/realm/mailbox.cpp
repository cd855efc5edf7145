/*
 * Keeps a character's mails, battle reports and recorded fights in the state "mail". Mails and
 * reports lie in separate lists but draw their ids from one counter, `last_id`. A report and its
 * fight share an id and are filed and dropped together, so that the list stays light while
 * `reportRecord` can still find the fight.
 */
#include "realm/mailbox.h"

#include <fmt/core.h>

#include "model/calendar.h"
#include "realm/world.h"

namespace tripod::realm {
namespace {

/// Silver and ingots to begin with.
constexpr auto kWelcomeGift = "10000 50 0 0 0 0";

// Drops the seconds; a mail keeps the exact moment beside this text, in `stamp_1`.
std::string shownTime(Seconds moment) {
  const CalendarTime time = calendarOf(moment);
  return fmt::format("{}-{:02}-{:02} {:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute);
}

Record mailboxOf(const Character& owner) {
  return owner.state("mail");
}

}  // namespace

// Puts the welcome in place on every access, so a new character's mailbox needs no setting up.
// `postMail` comes through here too, which gives the welcome id 1 before another mail is filed.
Record mailsOf(const Character& owner) {
  const Record mails = mailboxOf(owner).child("list");
  const Seconds registered = owner.role()["register_time"];
  mails.child(1).withDefaults({{"id", 1},
                               {"mail_type", kMail},
                               {"title", "欢迎主公"},
                               {"content", "天下三分，英雄并起。愿主公广纳贤才，早成霸业！"},
                               {"stamp", shownTime(registered)},
                               {"stamp_1", registered},
                               {"reward", kWelcomeGift},
                               {"get", 0}});
  return mails;
}

Record reportsOf(const Character& owner) {
  return mailboxOf(owner).child("a_list");
}

// The counter runs one behind the ids, since the welcome holds 1 without counting: the first post
// raises `last_id` to 1 and gets id 2.
Amount postMail(const Character& to, const std::string& title, const std::string& content, const std::string& reward) {
  const Record mails = mailsOf(to);
  // Mails and reports share one series of ids, so that an id names one thing in the mailbox.
  const Amount id = 1 + mailboxOf(to).add("last_id", 1);
  const Seconds now = to.world().now();
  mails.child(id).set({{"id", id},
                       {"mail_type", kMail},
                       {"title", title},
                       {"content", content},
                       {"stamp", shownTime(now)},
                       {"stamp_1", now},
                       {"reward", reward},
                       {"get", 0}});
  return id;
}

Amount postReport(const Character& to, const Character& other, const Report& report) {
  const Record reports = reportsOf(to);
  const Amount id = 1 + mailboxOf(to).add("last_id", 1);
  reports.child(id).set({{"id", id},
                         {"mail_type", report.mailType},
                         {"stamp", shownTime(to.world().now())},
                         {"type", report.outcome},
                         {"d_name", other.name()},
                         {"data", report.data}});
  const bool won = report.outcome == "1" || report.outcome == "3";
  mailboxOf(to).child("fights").child(id).set({{"fight", report.fight},
                                               {"win", won ? 1 : 0},
                                               {"d_name", other.name()},
                                               {"d_level", other.level()},
                                               {"d_hero_id", other.headHero()}});
  // The 21st report pushes out the first. Its fight is erased before it, because the fight is
  // found by the id that the report holds.
  while (reports.size() > kReportsKept) {
    const Record oldest = reports.children().front();
    mailboxOf(to).child("fights").child(oldest["id"]).erase();
    oldest.erase();
  }
  return id;
}

Record reportRecord(const Character& owner, Amount id) {
  // Called only for its refusal when the id belongs to no report, as a mail's id would.
  reportsOf(owner).get(id);
  return mailboxOf(owner).child("fights").get(id);
}

}  // namespace tripod::realm
