/*
 * Fills a progress bar by paid offerings and trades the full bar for a fixed reward. Both commands
 * work on "xunxiang" in the role record: go raises it up to 100, and getReward needs those 100 and
 * sets it back to 0, after which a new round can begin.
 */
#include "data/item_rows.h"
#include "realm/commands.h"

namespace tripod::realm {
namespace {

constexpr Amount kFull = 100;
constexpr int kIncense = kIncenseItem;
constexpr Amount kLordExpPerLevel = 20;
constexpr const char* kFinalReward = "100000 200 0 0 0 0 6 156 2 6 164 1";

/// What each of the three actions costs, and how far it takes the progress.
struct Offering {
  Cost cost;
  Amount progress = 0;
};

const Offering& offeringOf(int index) {
  static const Offering kOfferings[] = {{{.items = {{kIncense, 1}}}, 10}, {{.gold = 20000}, 5}, {{.stone = 20}, 20}};
  return kOfferings[index - 1];
}

void go(Call& call) {
  const int index = call.number("index", 1, 3);
  const Record role = call.role();
  // Refuses a full bar before anything is charged, so nobody pays for progress that the cap would
  // swallow.
  require(role["xunxiang"] < kFull, Error::kAtLimit);
  call.openEvent("activity_xunxiang");
  const Offering& offering = offeringOf(index);
  call.charge(offering.cost);
  // The last step may overshoot: 90 and an offering of 20 end at 100, not 110.
  role.set("xunxiang", std::min(kFull, role["xunxiang"] + offering.progress));
  // The first offering burns incense for the lord's experience, 200 at level 10. The other two
  // give incense back, which can pay for the first one later.
  if (index == 1) {
    const Amount exp = kLordExpPerLevel * call.me().level();
    call.addHeroExp(call.me().lord(), exp);
    call.reply("add_exp", exp);
  } else {
    call.grant(ObjectType::kItem, kIncense);
  }
  call.replyFields(role, {"xunxiang"});
}

void getReward(Call& call) {
  const Record role = call.role();
  require(role["xunxiang"] >= kFull, Error::kConditionNotMet);
  call.openEvent("activity_xunxiang");
  call.grant(Reward::parse(kFinalReward));
  role.set("xunxiang", 0);
  call.replyFields(role, {"xunxiang"});
}

}  // namespace

void addXunXiangCommands(Commands& commands) {
  commands.add("xunxiang.go", go);
  commands.add("xunxiang.get_reward", getReward);
}

}  // namespace tripod::realm
