#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/units.h"

namespace tripod {

/// The object type codes of reward strings, loot previews and the sign-in table.
enum class ObjectType { kNone, kHero, kEquip, kHorse, kSkill, kSoldier, kItem, kGold, kStone, kHonour, kMice };

struct RewardObject {
  ObjectType type = ObjectType::kNone;
  int id = 0;
  Amount amount = 0;
};

/// A reward string: six amounts, then triples of object type, id and amount, all joined by blanks.
struct Reward {
  Amount gold = 0;
  Amount stone = 0;
  Amount honour = 0;
  Amount arena_integral = 0;
  /// Reward lists show neither of these two. The level gifts grant VIP experience through the fifth.
  Amount fifth = 0;
  Amount sixth = 0;
  std::vector<RewardObject> objects;

  static Reward parse(std::string_view text);
  std::string text() const;
};

/// A preview of objects: "type id", joined by ",". Every entry has the amount 1.
struct LootList : std::vector<RewardObject> {
  static LootList parse(std::string_view text);
  std::string text() const;
};

struct ItemNeed {
  int id = 0;
  Amount amount = 0;
};

/// Pairs of item id and amount, all joined by blanks.
struct ItemNeeds : std::vector<ItemNeed> {
  static ItemNeeds parse(std::string_view text);
  std::string text() const;
};

}  // namespace tripod
