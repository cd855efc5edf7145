#pragma once

#include <string>

#include "data/table.h"
#include "data/units.h"

namespace tripod {

class Fields;

/// A limit for each VIP level, from level 0 on.
struct VipLimits {
  Table<int, 0> limits;

  /// Levels beyond the list have its last limit.
  int forVip(int vip) const { return vip > limits.lastKey() ? limits.last() : limits[vip]; }
};

/// Offers name their price in money.
struct PayOffer {
  double money = 0;
  std::string unit;
  /// 0 the month card, 1 an ingot package.
  int type = 0;
  std::string icon;
  std::string desc;

  void fields(Fields& f);
};

// The values below travel as lists, in the order of their members.

/// The purchase of stamina, provisions or orders.
struct RecoverOffer {
  Amount price = 0;
  int amount = 0;

  void fields(Fields& f);
};

/// The number of troops that is open from a player level on.
struct TroopStep {
  int level = 0;
  int amount = 0;

  void fields(Fields& f);
};

struct VipQueueOffer {
  int vip = 0;
  Amount price = 0;

  void fields(Fields& f);
};

struct AccelerateOffer {
  Amount price = 0;
  Amount unused = 0;
  int minutes = 0;

  void fields(Fields& f);
};

struct SummonPrices {
  Amount base = 0;
  Amount rise = 0;
  int fixed_from = 0;
  Amount fixed = 0;

  Amount priceAfter(int summons) const { return summons >= fixed_from ? fixed : base + summons * rise; }
  void fields(Fields& f);
};

/// The stakes of the dice lottery, in silver.
struct LotteryStakes {
  Amount unused = 0;
  Amount base_max = 0;
  Amount max_per_vip = 0;
  Amount unit = 0;

  void fields(Fields& f);
};

struct DrawPrices {
  Amount one = 0;
  Amount ten = 0;

  void fields(Fields& f);
};

struct CatchPrices {
  Amount gold = 0;
  Amount stone = 0;

  void fields(Fields& f);
};

/// The base gains of a camp task.
struct TaskGains {
  Amount exp = 0;
  /// May have a fraction, which the task rounds up.
  double honour = 0;

  void fields(Fields& f);
};

/// How the prize of a held ring grows.
struct RingGrowth {
  Seconds interval = 0;
  /// By tier.
  Table<Amount> additions;

  void fields(Fields& f);
};

struct Donation {
  Amount cost = 0;
  /// Legion experience and contribution alike.
  Amount gain = 0;
  int daily_limit = 0;

  void fields(Fields& f);
};

struct Incense {
  Amount gold = 0;
  Amount stone = 0;
  int action_point = 0;
  Amount honour = 0;
  Amount guild_exp = 0;

  void fields(Fields& f);
};

/// A tier of the top-up bonus.
struct BonusTier {
  Amount threshold = 0;
  double multiplier = 0;

  void fields(Fields& f);
};

}  // namespace tripod
