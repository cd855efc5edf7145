#pragma once

#include <string>
#include <vector>

#include "data/reward.h"

namespace tripod {

class Tables;
struct ObjectRow;

/// One gained or offered thing, as the reward popups show it.
struct DisplayItem {
  int grade = 0;
  std::string name;
  std::string picture;
  /// As it is to be shown, so possibly "2万".
  std::string amount;
  std::string desc;
  /// Only on objects from a reward string: the type code and the data row.
  ObjectType type = ObjectType::kNone;
  const ObjectRow* item = nullptr;
};

using DisplayItems = std::vector<DisplayItem>;

enum class Currency { kGold, kStone, kHonour, kArenaIntegral, kLegionIntegral, kVipExp };

DisplayItem displayCurrency(Currency currency, std::string amount);
DisplayItem displayObject(const ObjectRow& row, Amount amount);

/// Currencies above 0 first, then the objects in their order. Currency codes and ids without a row add nothing.
DisplayItems rewardToList(const Tables& tables, const Reward& reward);

}  // namespace tripod
