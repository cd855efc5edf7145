#pragma once

#include <string>

#include "data/offer_row.h"
#include "data/table.h"

namespace tripod {

struct BlackShopRow {
  int id = 0;
  int catalog = 0;
  int sort = 0;
  ObjectType type = ObjectType::kNone;
  /// The price in ingots.
  Amount sell = 0;
  Amount number = 0;
  int item_id = 0;
  /// The weekday of sale, Sunday 0.
  int weeks = 0;

  void fields(Fields& f);
};

struct StoneShopRow : OfferRow {
  Amount req_number = 0;
  Reward change;

  void fields(Fields& f);
};

/// The payout of a bet on one sum of two dice.
struct OddsRow {
  int id = 0;
  int number = 0;
  double odd = 0;

  void fields(Fields& f);
};

struct VipRow {
  int level = 0;
  Amount exp = 0;
  /// Purchases a day of stamina, and equally of provisions and of orders.
  int buy_action_point = 0;

  void fields(Fields& f);
};

int vipLevelForExp(const Table<VipRow, 0>& levels, Amount exp);

struct VipDescRow {
  int level = 0;
  std::string detail;

  void fields(Fields& f);
};

}  // namespace tripod
