#include <fmt/core.h>

#include "model/calendar.h"
#include "realm/commands.h"

namespace tripod::realm {
namespace {

std::string shownTime(Seconds moment) {
  const CalendarTime time = calendarOf(moment);
  return fmt::format("{}-{:02}-{:02} {:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute);
}

/// The mails are the children of this record, keyed by id. The first is the welcome.
Record mailboxOf(const Character& owner) {
  const Record mailbox = owner.state("mail").child("list");
  const Seconds registered = owner.role()["register_time"];
  mailbox.child(1).withDefaults({{"id", 1},
                                 {"mail_type", 1},
                                 {"title", "欢迎主公"},
                                 {"content", "天下三分，英雄并起。愿主公广纳贤才，早成霸业！"},
                                 {"stamp", shownTime(registered)},
                                 {"stamp_1", registered},
                                 {"reward", ""},
                                 {"get", 0}});
  return mailbox;
}

void getList(Call& call) {
  call.reply("list", mailboxOf(call.me()).wireList());
  call.reply("a_list", call.me().state("mail").child("a_list").wireList());
}

}  // namespace

void addMailCommands(Commands& commands) {
  commands.add("mail.getList", getList);
}

}  // namespace tripod::realm
