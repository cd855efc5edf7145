/*
 * Converts the number strings of rewards, loot previews and item needs to typed lists and back,
 * with `text` writing the fields in the order in which `parse` reads them.
 */
#include "data/reward.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/text.h"
#include "data/instance_string.h"

namespace tripod {

Reward Reward::parse(std::string_view text) {
  constexpr int kFirstObject = 7;
  const Table<double> numbers = parseNumbers(text);
  const auto amount = [&](int position) { return clampToInt64(numbers[position]); };
  // A string with fewer numbers leaves the other amounts at 0, the default that `Table` gives for
  // a missing key.
  Reward reward{amount(1), amount(2), amount(3), amount(4), amount(5), amount(6)};
  // A triple counts only when its amount is there too: of 11 numbers, 7 to 9 make an object and 10
  // and 11 are dropped.
  for (int i = kFirstObject; i + 2 <= numbers.size(); i += 3) {
    reward.objects.push_back({ObjectType{clampToInt(numbers[i])}, clampToInt(numbers[i + 1]), amount(i + 2)});
  }
  return reward;
}

std::string Reward::text() const {
  std::string text = fmt::format("{} {} {} {} {} {}", gold, stone, honour, arena_integral, fifth, sixth);
  for (const RewardObject& object : objects) {
    text += fmt::format(" {} {} {}", static_cast<int>(object.type), object.id, object.amount);
  }
  return text;
}

LootList LootList::parse(std::string_view text) {
  LootList loots;
  for (const NumberList& loot : InstanceString::parse(text).records) {
    loots.push_back({ObjectType{loot.at(1)}, loot.at(2), 1});
  }
  return loots;
}

std::string LootList::text() const {
  InstanceString loots;
  // The amount is not written, so any value other than 1 is lost on the way through text.
  for (const RewardObject& loot : *this) loots.records.push_back({static_cast<int>(loot.type), loot.id});
  return loots.text();
}

ItemNeeds ItemNeeds::parse(std::string_view text) {
  const NumberList numbers = NumberList::parse(text);
  ItemNeeds needs;
  // A last id without an amount is dropped: of 3 numbers only the first two make a pair.
  for (int i = 1; i < numbers.size(); i += 2) needs.push_back({numbers.at(i), numbers.at(i + 1)});
  return needs;
}

std::string ItemNeeds::text() const {
  std::vector<std::string> pieces;
  for (const ItemNeed& need : *this) pieces.push_back(fmt::format("{} {}", need.id, need.amount));
  return join(pieces, " ");
}

}  // namespace tripod
