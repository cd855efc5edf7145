#include "realm/commands.h"

namespace tripod::realm {
namespace {

constexpr int kDailyCounters = 20;
constexpr int kDailyFlags = 19;
constexpr int kChains = 25;

Record mainQuests(const Call& call) {
  return call.me().state("quest").withDefaults({{"main_quest_1", NumberList::zeros(kChains).text()}});
}

Record dailyQuests(const Call& call) {
  return call.me().today("quest").withDefaults({{"daily_quest", NumberList::zeros(kDailyCounters).text()},
                                                {"daily_complete", FlagString::zeros(kDailyFlags).text()}});
}

void getInfo(Call& call) {
  Json info = dailyQuests(call).wire();
  info.set("main_quest_1", mainQuests(call).text("main_quest_1"));
  call.reply("info", info);
}

void updateDaily(Call& call) {
  const Record quests = dailyQuests(call);
  const int catalog = call.number("catalog", 1, kDailyCounters);
  quests.setNumber("daily_quest", catalog, quests.numbers("daily_quest").at(catalog) + call.number("amount"));
  call.replyFields(quests, {"daily_quest"});
}

}  // namespace

void addQuestCommands(Commands& commands) {
  commands.add("quest.getInfo", getInfo);
  commands.add("quest.update_daily", updateDaily);
}

}  // namespace tripod::realm
