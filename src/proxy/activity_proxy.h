#pragma once

#include <optional>

#include "model/display_item.h"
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

/// A meal has been eaten; the handler plays its sound and tells the player.
struct MealEaten {};

/// A drill has ended. The handler floats the experience and plays the sound; a level reached is for the hearer to show.
struct Drilled {
  Amount add_exp = 0;
  std::string add_str;
  std::optional<int> up_level;
};

/// The reply of a spin, a turn or a scratch card: the cell or slot won (0 for none) and the gains.
struct Drawn {
  int index = 0;
  DisplayItems items_list;
};

/// A summon has been made; its gains are to be shown with their line, wherever the player is.
struct Summoned {
  /// The summoner's place, from 1, and how many he has passed.
  int ladder = 0;
  int lose = 0;
  DisplayItems items_list;
};

/// The requests about the events. The gains of a claim are shown wherever the player is by then.
class ActivityProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("activity.activity_info"); }

  /// Collects the hero of a training slot, from 1: plainly (type 1) or with ingots (type 2).
  void train_end(int type, int index);
  void lottery_on(int index, Amount gold);
  /// Drills the troops; the reply floats what they gained and plays its sound wherever the player is.
  void jiaochang_go();
  /// A free spin (1) or a paid one (2) of the explore wheel.
  void twisted_daily(int type, std::function<void(const Drawn&)> spun);
  void guaguale(std::function<void(const Drawn&)> bought);
  /// Turns the wheel of the moon cakes or of the event, whichever is listed; `index` is the prize id.
  void pan(std::function<void(const Drawn&)> turned);
  void call_hero();
  void getRushLevel();
  /// Fetches the money topped up today, and whether its gift has been claimed. False when another call is pending.
  bool getDayPayAll(std::function<void(double money)> done);
  void getFuGu();
  /// Fetch a ranking into the model. False when another call is pending.
  bool getLevelLadder(std::function<void()> done);
  bool getPowerLadder(std::function<void()> done);

  /// The meals: each reply that brings its field plays the sound and tells the player, wherever he is.
  void baozi();
  void moon_eat();
  void night_food();

  void getLevelReward(int id);
  void getDailyConsumeGift(int id);

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
  void onTrainEndHandler(const Reply& reply);
  /// Takes the reply of a gift that is claimed once. False when it brings nothing.
  bool takeSingleGift(const Reply& reply, int& claimed) const;
  void finishMeal(const std::string& told) const;
};

}  // namespace tripod
