#pragma once

#include <map>
#include <set>
#include <vector>

#include "model/item.h"
#include "model/stacks.h"

namespace tripod {

/// The move fragments held.
struct SkillChips {
  /// By move type.
  std::map<int, std::vector<std::shared_ptr<cItem>>> list;
  /// The move types, in the order in which their fragments were first met.
  std::vector<int> index_list;
};

class RoleItems : public Stacks<cItem> {
 public:
  using Stacks::Stacks;

  /// Null without a stack of that type.
  Pointer getItemById(int typeId) const { return find(typeId); }
  Amount getItemAmountById(int typeId) const;
  /// The stacks of that kind that hold something.
  List getItemsByType(ItemType type) const;
  /// Whether a gift pack or a box without a key can be opened at the lord's level.
  bool getIsOpenLiBao() const;
  SkillChips getSkillChip() const;
  /// Subtracts the amounts of an instance string; types without a stack are ignored.
  void dec(std::string_view text);

  /// The special-offer event has listed this item type: for the rest of the run it is in no sale category.
  void markSpecialOffer(int typeId) { special_offers_.insert(typeId); }
  bool isSpecialOffer(int typeId) const { return special_offers_.contains(typeId); }
  SaleCategory saleCategory(const ItemRow& row) const {
    return isSpecialOffer(row.id) ? SaleCategory::kNone : row.sell;
  }

 private:
  std::set<int> special_offers_;
};

}  // namespace tripod
