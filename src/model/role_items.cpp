/*
 * Looks up, filters and spends the player's item stacks, which are found by item type. A stack
 * spent down to 0 stays in the collection, so the queries by kind filter on the amount.
 */
#include "model/role_items.h"

namespace tripod {

Amount RoleItems::getItemAmountById(int typeId) const {
  const Pointer stack = find(typeId);
  return stack ? stack->amount() : 0;
}

RoleItems::List RoleItems::getItemsByType(ItemType type) const {
  return where([&](const cItem& stack) { return stack.info().type == type && stack.amount() > 0; });
}

bool RoleItems::getIsOpenLiBao() const {
  const auto opens = [level = player().level()](const Pointer& stack) { return stack->info().req_level <= level; };
  return std::ranges::any_of(getItemsByType(ItemType::kGiftPack), opens) ||
         std::ranges::any_of(getItemsByType(ItemType::kBox), opens);
}

SkillChips RoleItems::getSkillChip() const {
  SkillChips chips;
  for (const Pointer& stack : getItemsByType(ItemType::kSkillFragment)) {
    const int move = stack->info().use_id;
    // This test must come before the next line, where the subscript creates the missing key;
    // afterwards each move would look known and the order would stay empty.
    if (!chips.list.contains(move)) chips.index_list.push_back(move);
    chips.list[move].push_back(stack);
  }
  return chips;
}

void RoleItems::dec(std::string_view text) {
  for (const NumberList& record : InstanceString::parse(text).records) {
    // Field 1 of a record is the item type and field 2 the amount to take.
    if (const Pointer stack = find(record.at(1))) stack->data.amount -= record.at(2);
  }
}

}  // namespace tripod
