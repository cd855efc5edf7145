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

}  // namespace

void addMailCommands(Commands& commands) {
  commands.add("mail.getList", getList);
}

}  // namespace tripod::realm
