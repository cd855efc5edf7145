/*
 * Serves the marquee. A `read` first announces a rival's feat if the interval since the last one
 * has passed, then returns the messages after the caller's index.
 */
#include "realm/commands.h"
#include "realm/rivals.h"

namespace tripod::realm {
namespace {

constexpr Seconds kFeatInterval = 45;
constexpr std::array kFeats{
    "在酒馆招得一员名将，如虎添翼！", "连破三关，威震一方！", "将随身兵刃百炼成钢，锋芒毕露！", "驯服了一匹千里良驹！",
    "在竞技场连战连捷，无人能挡！",   "参透了一卷上乘兵法！", "开启黄金福袋，满载而归！"};

/// Keeps the marquee alive with what the rivals have been up to.
void announceRivalsFeat(World& world) {
  // Starting the stamp at the present makes a new world wait one interval before its first feat.
  const Record feats = world.shared("rival_feats").withDefaults({{"stamp", world.now()}});
  if (world.now() < feats["stamp"] + kFeatInterval) return;
  feats.set("stamp", world.now());
  const Amount count = feats.add("count");
  // The remainder is below `kRivalCount`, so the rival's number stays between 1 and `kRivalCount`.
  world.announce("恭喜" + rivalName(kRivalCount - count % kRivalCount) + kFeats[count % kFeats.size()]);
}

void read(Call& call) {
  announceRivalsFeat(call.world());
  call.replyWhole(call.world().marquee().since(call.body()["index"].toInt64()));
}

}  // namespace

void addFloatTextCommands(Commands& commands) {
  commands.add("float_text.read", read);
}

}  // namespace tripod::realm
