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

/// The requests about the events. Those of the pages show their own popups, and call `Done` once the player has
/// changed.
class ActivityProxy final : public PROXY {
 public:
  using Done = std::function<void()>;
  using PROXY::PROXY;

  void create() override { load("activity.activity_info"); }

  /// Collects the hero of a training slot, from 1: plainly (type 1) or with ingots (type 2).
  void train_end(int type, int index);
  void lottery_on(int index, Amount gold);
  void getRushLevel();
  /// Fetches the money topped up today, and whether its gift has been claimed. False when another call is pending.
  bool getDayPayAll(std::function<void(double money)> done);
  void getFuGu();
  void getLevelLadder();

  void baozi(Done done);
  void moon_eat(Done done);
  void night_food(Done done);

  void getLevelReward(int id, Done done);
  void getDailyConsumeGift(int id, Done done);

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
  void onTrainEndHandler(const Reply& reply);
  /// Takes the reply of a gift that is claimed once. False when it brings nothing.
  bool takeSingleGift(const Reply& reply, int& claimed) const;
  void finishMeal(const Done& done, std::string text) const;
};

}  // namespace tripod
