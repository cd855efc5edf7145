#include "data/hero_rows.h"
#include "data/tables.h"
#include "model/config.h"
#include "realm/commands.h"

namespace tripod::realm {
namespace {

constexpr Amount kTrainingSilverPerLevel = 100;

Cost trainingCost(const Call& call, const Record& mount, bool withIngots) {
  if (withIngots) return {.stone = call.config().horse_train_stone};
  return {.gold = kTrainingSilverPerLevel * mount["level"]};
}

/// A training for ingots is worth a level, one for silver half of it.
void trainOnce(Call& call, const Record& mount, bool withIngots) {
  call.charge(trainingCost(call, mount, withIngots));
  mount.add("train_number");
  const Amount needed = call.tables().BasicExp[mount["level"]].horse_exp;
  if (mount.add("exp", withIngots ? needed : (needed + 1) / 2) < needed) return;
  mount.add("exp", -needed);
  mount.add("level");
}

void getList(Call& call) {
  call.replyWhole(call.me().horses().wireList());
}

/// Trains every ridden mount up to the lord's level, as far as its trainings and the money reach.
void oneTrain(Call& call) {
  const bool withIngots = call.paysIngots();
  int times = 0;
  bool isShort = false;
  for (const Record& mount : call.me().horses().children()) {
    if (!call.me().isInUse(ObjectType::kHorse, mount["id"])) continue;
    while (mount["level"] < call.me().level() &&
           mount["train_number"] < call.config().horse_train_max.forVip(call.me().vip())) {
      const Cost cost = trainingCost(call, mount, withIngots);
      if (call.role()["gold"] < cost.gold || call.role()["stone"] < cost.stone) {
        isShort = true;
        break;
      }
      trainOnce(call, mount, withIngots);
      ++times;
    }
  }
  call.role().add("horse_train_times", times);
  call.replyWhole({{"list", call.me().horses().wireList()},
                   {"add_times", times},
                   {"type", call.number("type")},
                   {"isTrain", isShort ? 1 : 0}});
}

}  // namespace

void addHorseCommands(Commands& commands) {
  commands.add("horse.getList", getList);
  commands.add("horse.one_train", oneTrain);
}

}  // namespace tripod::realm
