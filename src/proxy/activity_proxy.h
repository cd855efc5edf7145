#pragma once

#include "proxy/proxy.h"

namespace tripod {

struct TrainingEnded {
  static constexpr auto kMethod = "get_exp";
  Amount exp = 0;
};

struct LotteryStaked {
  static constexpr auto kMethod = "lottery_ok";
};

struct RushClaimed {
  static constexpr auto kMethod = "rush_level_ok";
};

struct FuGuClaimed {
  static constexpr auto kMethod = "fugu_get";
};

struct LevelGiftClaimed {
  static constexpr auto kMethod = "level_reward";
};

struct DailySpendGiftClaimed {
  static constexpr auto kMethod = "daily_consume_gift";
};

/// The requests about the events. The gains of a claim are shown wherever the player is by then.
class ActivityProxy final : public PROXY {
 public:
  /// What the player is told of a meal.
  using Eaten = std::function<void(const std::string& told)>;
  using PROXY::PROXY;

  void create() override { load("activity.activity_info"); }

  /// Collects the hero of a training slot, from 1: plainly (type 1) or with ingots (type 2).
  void train_end(int type, int index);
  void lottery_on(int index, Amount gold);
  void getRushLevel();
  /// Fetches the money topped up today, and whether its gift has been claimed. False when another call is pending.
  bool getDayPayAll(std::function<void(double money)> done);
  void getFuGu();
  /// Fetch a ranking into the model. False when another call is pending.
  bool getLevelLadder(std::function<void()> done);
  bool getPowerLadder(std::function<void()> done);

  void baozi(Eaten eaten);
  void moon_eat(Eaten eaten);
  void night_food(Eaten eaten);

  void getLevelReward(int id);
  void getDailyConsumeGift(int id);

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
  void onTrainEndHandler(const Reply& reply);
  /// Takes the reply of a gift that is claimed once. False when it brings nothing.
  bool takeSingleGift(const Reply& reply, int& claimed) const;
  void finishMeal(const Eaten& eaten, const std::string& told) const;
};

}  // namespace tripod
