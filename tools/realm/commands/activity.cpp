#include "realm/commands.h"

namespace tripod::realm {
namespace {

/// The sixteen cells of the explore wheel, as item and amount.
constexpr ItemNeed kExploreCells[] = {{110, 5}, {146, 1}, {153, 1}, {114, 1}, {107, 1}, {110, 10}, {147, 1}, {155, 1},
                                      {104, 1}, {157, 2}, {152, 1}, {113, 1}, {108, 1}, {166, 1},  {164, 1}, {156, 1}};

Json exploreList() {
  Json cells = Json::list();
  for (const ItemNeed& cell : kExploreCells) {
    cells.push({{"type", static_cast<int>(ObjectType::kItem)}, {"item_id", cell.id}, {"number", cell.amount}});
  }
  return cells;
}

Record drillOf(const Character& character) {
  return character.today("jiaochang")
      .withDefaults({{"items", "2 5,2 6,2 10,4 125"}, {"max", 1}, {"times", 0}, {"bOk", 0}});
}

Record lotteryOf(const Character& character) {
  return character.state("lottery").withDefaults(
      {{"open_number", 7}, {"old_number", 0}, {"now_number", 0}, {"buy_gold", 0}, {"gold_all", 0}});
}

void activityInfo(Call& call) {
  call.reply("jiaochang_info", drillOf(call.me()).wire());
  call.reply("explore_list", exploreList());
  call.reply("lottery", lotteryOf(call.me()).wire());
  call.reply("train_info", call.me().state("train").wireList());
}

}  // namespace

void addActivityCommands(Commands& commands) {
  commands.add("activity.activity_info", activityInfo);
}

}  // namespace tripod::realm
