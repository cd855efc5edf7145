/*
 * Turns currencies, data rows and rewards into uniform display entries. A reward lists its silver
 * first, then the other currencies, then its objects; currencies without a positive amount and
 * objects without a row are left out.
 */
#include "model/display_item.h"

#include <array>

#include "data/object_row.h"
#include "data/tables.h"
#include "model/formatters.h"

namespace tripod {

DisplayItem displayCurrency(Currency currency, std::string amount) {
  struct Look {
    int grade;
    const char* name;
    const char* icon;
  };
  // Indexed by the numeric value of `Currency`, so the entries must keep the order of that enum. A
  // value past the last entry makes `at` throw.
  constexpr std::array kLooks{Look{3, "银两", "0-1"}, Look{3, "元宝", "0-2"},     Look{3, "功勋", "0-3"},
                              Look{3, "积分", "0-4"}, Look{3, "军团贡献", "0-6"}, Look{4, "VIP经验", "0-vip"}};
  const Look& look = kLooks.at(static_cast<std::size_t>(currency));
  return {look.grade, look.name, featurePicture(look.icon), std::move(amount)};
}

DisplayItem displayObject(const ObjectRow& row, Amount amount) {
  return {row.grade, row.name, row.picture(), std::to_string(amount), row.desc};
}

DisplayItems rewardToList(const Tables& tables, const Reward& reward) {
  DisplayItems list;
  // Silver stays outside the loop because it is formatted by `numberFormat1`, while the others
  // show plain digits.
  if (reward.gold > 0) list.push_back(displayCurrency(Currency::kGold, numberFormat1(reward.gold)));
  for (const auto& [currency, amount] : {std::pair{Currency::kStone, reward.stone},
                                         {Currency::kHonour, reward.honour},
                                         {Currency::kArenaIntegral, reward.arena_integral}}) {
    if (amount > 0) list.push_back(displayCurrency(currency, std::to_string(amount)));
  }
  for (const RewardObject& object : reward.objects) {
    if (const ObjectRow* row = tables.findObject(object.type, object.id)) {
      // The description stays empty, and the type and a pointer to the row go along instead. The
      // list must therefore not outlive the row.
      list.push_back({row->grade, row->name, row->picture(), std::to_string(object.amount), "", object.type, row});
    }
  }
  return list;
}

}  // namespace tripod
