#include "proxy/activity_proxy.h"

#include <fmt/core.h>

#include "data/fields.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_activity.h"
#include "model/role_heros.h"
#include "shell/reward_popups.h"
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

void ActivityProxy::getRushLevel() {
  doCall("activity.getRushLevel", {}, [this](const Reply& reply) {
    if (takeSingleGift(reply, player().role.rush_level)) notify(RushClaimed{});
  });
}

bool ActivityProxy::getDayPayAll(std::function<void(double)> done) {
  const auto take = [this, done = std::move(done)](const Reply& reply) {
    updateRecord(player().role.fugu_get, reply["fugu_get"]);
    done(reply["pay_money"].toNumber());
  };
  return doCall("activity.getDayPayAll", {}, take, {.overlay = Overlay::kHint});
}

void ActivityProxy::getFuGu() {
  doCall("activity.getFuGu", {}, [this](const Reply& reply) {
    if (takeSingleGift(reply, player().role.fugu_get)) notify(FuGuClaimed{});
  });
}

bool ActivityProxy::takeSingleGift(const Reply& reply, int& claimed) const {
  if (!reply.retval().isRecord()) return false;
  claimed = 1;
  get<GetItem>().show(reply.gains.items_list);
  return true;
}

void ActivityProxy::getLevelLadder() {
  doCall("activity.getLevelLadder", {}, [this](const Reply& reply) {
    player().activity.level_ladder = readRecord<std::vector<RankingEntry>>(reply["list"]);
    player().activity.my_level_ladder = reply["my_level_ladder"].toInt();
  });
}

void ActivityProxy::baozi(Done done) {
  doCall("activity.baozi", {}, [this, done = std::move(done)](const Reply& reply) {
    if (!reply.retval().has("action_point")) return;
    updateRecord(player().role.ap_get_stamp, reply["ap_get_stamp"]);
    finishMeal(done, fmt::format("成功抢到了包子吃，体力增加了{}", reply["add_action_point"].toInt()));
  });
}

void ActivityProxy::moon_eat(Done done) {
  doCall("activity.moon_eat", {}, [this, done = std::move(done)](const Reply& reply) {
    if (!reply.retval().has("moon_eat")) return;
    player().role.moon_eat = reply["moon_eat"].toInt();
    finishMeal(done, fmt::format("中秋赏月吃月饼，体力增加了{}", reply["add_action_point"].toInt()));
  });
}

void ActivityProxy::night_food(Done done) {
  doCall("activity.night_food", {}, [this, done = std::move(done)](const Reply& reply) {
    if (!reply.retval().has("moon_eat")) return;
    player().role.moon_eat = reply["moon_eat"].toInt();
    finishMeal(done, fmt::format("酒足饭饱后体力增加了：{}，军令增加了：{}", reply["add_action_point"].toInt(),
                                 reply["add_order"].toInt()));
  });
}

void ActivityProxy::finishMeal(const Done& done, std::string text) const {
  done();
  se().play("sounds/eat.mp3");
  tell(std::move(text));
}

void ActivityProxy::getLevelReward(int id, Done done) {
  doCall("activity.getLevelReward", {{"id", id}}, [this, done = std::move(done)](const Reply& reply) {
    showRewards(client(), reply.gains.items_list);
    if (!reply.retval().has("level_reward")) return;
    updateRecord(player().role.level_reward, reply["level_reward"]);
    done();
  });
}

void ActivityProxy::getDailyConsumeGift(int id, Done done) {
  doCall("daily_consume_gift.get", {{"id", id}}, [this, done = std::move(done)](const Reply& reply) {
    showRewards(client(), reply.gains.items_list);
    updateRecord(player().role.daily_consume_gift, reply["daily_consume_gift"]);
    done();
  });
}

}  // namespace tripod
