#include "proxy/activity_proxy.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/fields.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_activity.h"
#include "model/role_heros.h"
#include "proxy/outcomes.h"
#include "shell/float_texts.h"
#include "shell/sound_switches.h"

namespace tripod {

void ActivityProxy::onDataInitCompleteHandler(const Reply& reply) {
  if (!reply.hasObject()) return;
  player().activity.data = readRecord<ActivityData>(reply.retval());
  player().activity.loaded = true;
}

void ActivityProxy::train_end(int type, int index) {
  doCall("hero.train_end", {{"type", type}, {"index", index}},
         [this](const Reply& reply) { onTrainEndHandler(reply); });
}

void ActivityProxy::onTrainEndHandler(const Reply& reply) {
  if (!reply.retval().has("list")) return;
  updateRecord(player().activity.data.train_info, reply["list"]);
  if (const auto hero = player().heros.getHeroById(reply["hero_id"].toInt())) {
    updateRecord(hero->data.level, reply["exp_info"]["level"]);
    updateRecord(hero->data.exp, reply["exp_info"]["exp"]);
  }
  notify(TrainingEnded{reply["add_exp"].toInt64()});
}

void ActivityProxy::lottery_on(int index, Amount gold) {
  doCall("activity.lottery_on", {{"index", index}, {"gold", gold}}, [this](const Reply& reply) {
    LotteryInfo& lottery = player().activity.data.lottery;
    updateRecord(lottery.buy_gold, reply["buy_gold"]);
    updateRecord(lottery.now_number, reply["now_number"]);
    updateRecord(lottery.gold_all, reply["gold_all"]);
    updateRecord(lottery.open_number, reply["open_number"]);
    notify(LotteryStaked{});
  });
}

void ActivityProxy::jiaochang_go() {
  callForRecord("activity.jiaochang_go", {}, [this](const Reply& reply) {
    DrillInfo& drill = player().activity.data.jiaochang_info;
    if (reply["info"].isRecord()) drill = readRecord<DrillInfo>(reply["info"]);
    updateRecord(drill.times, reply["times"]);
    updateRecord(drill.bOk, reply["bOk"]);
    const Amount exp = std::max<Amount>(0, reply["add_exp"].toInt64());
    if (exp > 0) player().heros.addTroopExp(exp);
    const Drilled drilled{
        .add_exp = exp, .add_str = reply.gains.add_str, .up_level = takeLevelUp(player(), reply["up_level"])};
    floatTexts().showFloatlabel(fmt::format("演习成功，获得经验{} {}", drilled.add_exp, drilled.add_str));
    notify(drilled);
    se().play("sounds/drill_success.mp3");
  });
}

void ActivityProxy::twisted_daily(int type, std::function<void(const Drawn&)> spun) {
  callForRecord("activity.twisted_daily", {{"type", type}}, [this, spun = std::move(spun)](const Reply& reply) {
    updateRecord(player().role.twisted_daily, reply["twisted_daily"]);
    spun({reply["index"].toInt(), reply.gains.items_list});
  });
}

void ActivityProxy::guaguale(std::function<void(const Drawn&)> bought) {
  callForRecord("activity.guaguale", {}, [this, bought = std::move(bought)](const Reply& reply) {
    updateRecord(player().role.guaguale, reply["guaguale"]);
    bought({0, reply.gains.items_list});
  });
}

void ActivityProxy::pan(std::function<void(const Drawn&)> turned) {
  callForRecord("activity.pan", {}, [turned = std::move(turned)](const Reply& reply) {
    turned({reply["id"].toInt(), reply.gains.items_list});
  });
}

void ActivityProxy::call_hero() {
  callForRecord("activity.call_hero", {}, [this](const Reply& reply) {
    updateRecord(player().role.call_hero, reply["call_hero"]);
    updateRecord(player().role.call_hero_all, reply["call_hero_all"]);
    notify(Summoned{reply["ladder"].toInt(), reply["lose"].toInt(), reply.gains.items_list});
  });
}

void ActivityProxy::getRushLevel() {
  const auto take = [this](const Reply& reply) {
    if (takeSingleGift(reply, player().role.rush_level)) notify(RushClaimed{});
  };
  doCall("activity.getRushLevel", {}, take);
}

bool ActivityProxy::getDayPayAll(std::function<void(double)> done) {
  const auto take = [this, done = std::move(done)](const Reply& reply) {
    updateRecord(player().role.fugu_get, reply["fugu_get"]);
    done(reply["pay_money"].toNumber());
  };
  return doCall("activity.getDayPayAll", {}, take, {.overlay = Overlay::kHint});
}

void ActivityProxy::getFuGu() {
  const auto take = [this](const Reply& reply) {
    if (takeSingleGift(reply, player().role.fugu_get)) notify(FuGuClaimed{});
  };
  doCall("activity.getFuGu", {}, take);
}

bool ActivityProxy::takeSingleGift(const Reply& reply, int& claimed) const {
  if (!reply.hasItemsList()) return false;
  claimed = 1;
  showGainsSideBySide(reply);
  return true;
}

bool ActivityProxy::getLevelLadder(std::function<void()> done) {
  const auto take = [this, done = std::move(done)](const Reply& reply) {
    player().activity.level_ladder = readRecord<std::vector<RankingEntry>>(reply["list"]);
    player().activity.my_level_ladder = reply["my_level_ladder"].toInt();
    done();
  };
  return doCall("activity.getLevelLadder", {}, take, {.overlay = Overlay::kHint});
}

bool ActivityProxy::getPowerLadder(std::function<void()> done) {
  const auto take = [this, done = std::move(done)](const Reply& reply) {
    player().activity.power_ladder = readRecord<std::vector<RankingEntry>>(reply["list"]);
    player().activity.my_power_ladder = reply["my_power_ladder"].toInt();
    done();
  };
  return doCall("activity.getPowerLadder", {}, take, {.overlay = Overlay::kHint});
}

void ActivityProxy::baozi() {
  doCall("activity.baozi", {}, [this](const Reply& reply) {
    if (!reply.retval().has("action_point")) return;
    updateRecord(player().role.ap_get_stamp, reply["ap_get_stamp"]);
    finishMeal(fmt::format("成功抢到了包子吃，体力增加了{}", reply["add_action_point"].toInt()));
  });
}

void ActivityProxy::moon_eat() {
  doCall("activity.moon_eat", {}, [this](const Reply& reply) {
    if (!reply.retval().has("moon_eat")) return;
    player().role.moon_eat = reply["moon_eat"].toInt();
    finishMeal(fmt::format("中秋赏月吃月饼，体力增加了{}", reply["add_action_point"].toInt()));
  });
}

void ActivityProxy::night_food() {
  doCall("activity.night_food", {}, [this](const Reply& reply) {
    if (!reply.retval().has("moon_eat")) return;
    player().role.moon_eat = reply["moon_eat"].toInt();
    finishMeal(fmt::format("酒足饭饱后体力增加了：{}，军令增加了：{}", reply["add_action_point"].toInt(),
                           reply["add_order"].toInt()));
  });
}

void ActivityProxy::finishMeal(const std::string& told) const {
  notify(MealEaten{});
  se().play("sounds/eat.mp3");
  tell(told);
}

void ActivityProxy::getLevelReward(int id) {
  const auto take = [this](const Reply& reply) {
    showGains(reply);
    if (!reply.retval().has("level_reward")) return;
    updateRecord(player().role.level_reward, reply["level_reward"]);
    notify(LevelGiftClaimed{});
  };
  doCall("activity.getLevelReward", {{"id", id}}, take);
}

void ActivityProxy::getDailyConsumeGift(int id) {
  const auto take = [this](const Reply& reply) {
    showGains(reply);
    updateRecord(player().role.daily_consume_gift, reply["daily_consume_gift"]);
    notify(DailySpendGiftClaimed{});
  };
  doCall("daily_consume_gift.get", {{"id", id}}, take);
}

}  // namespace tripod
