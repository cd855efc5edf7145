#include "realm/commands.h"
#include "realm/mailbox.h"

namespace tripod::realm {
namespace {

void getList(Call& call) {
  call.reply("list", mailsOf(call.me()).wireList());
  // The newest report first.
  const Json all = reportsOf(call.me()).wireList();
  Json reports = Json::list({all.items().rbegin(), all.items().rend()});
  call.reply("a_list", reports);
}

/// Pays a mail's reward once.
void getReward(Call& call) {
  const Amount id = call.number("id", 1);
  const Record mail = mailsOf(call.me()).get(id);
  require(!mail.text("reward").empty(), Error::kConditionNotMet);
  require(mail["get"] == 0, Error::kAlreadyClaimed);
  mail.set("get", 1);
  call.grant(Reward::parse(mail.text("reward")));
  call.reply("id", id);
}

/// A report's fight for the battle screen, with the reader's outcome and the other side.
void getLogResult(Call& call) {
  const Record stored = reportRecord(call.me(), call.number("id", 1));
  call.replyWhole(stored.json()["fight"]["retval"]);
  call.replyFields(stored, {"win", "d_name", "d_level", "d_hero_id"});
}

}  // namespace

void addMailCommands(Commands& commands) {
  commands.add("mail.getList", getList);
  commands.add("mail.getReward", getReward);
  commands.add("mail.getLogResult", getLogResult);
}

}  // namespace tripod::realm
