/*
 * Joins the fragments that the player holds, already grouped by move, to the rows of their moves,
 * and works out what a move's fragments sell for.
 */
#include "model/skill_books.h"

#include "data/item_rows.h"
#include "data/skill_rows.h"
#include "data/tables.h"
#include "model/player.h"
#include "model/role_items.h"

namespace tripod {

bool SkillBook::isComplete() const {
  // Several pieces of one fragment count once, so five pieces of a single fragment do not complete
  // a group of three.
  return info != nullptr && amount == info->group.size();
}

std::vector<SkillBook> skillBooks(const Player& player) {
  const SkillChips chips = player.items.getSkillChip();
  std::vector<SkillBook> books;
  for (const int move : chips.index_list) {
    const SkillRow* info = player.tables.BasicSkills.find(move);
    if (info == nullptr) continue;
    const auto& stacks = chips.list.at(move);
    books.push_back({move, info, static_cast<int>(stacks.size()), stacks});
  }
  return books;
}

Amount saleValue(const Tables& tables, const RoleItems& items, const SkillRow& book) {
  Amount silver = 0;
  for (const int fragment : book.group) {
    const ItemRow* row = tables.BasicItems.find(fragment);
    // A fragment without a row has no grade and adds nothing. Three pieces of grade 2 add 3 * 2 *
    // 1000 = 6000.
    if (row != nullptr) silver += items.getItemAmountById(fragment) * row->grade * kFragmentSilverPerGrade;
  }
  return silver;
}

}  // namespace tripod
