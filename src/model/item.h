#pragma once

#include "data/item_rows.h"
#include "model/entity.h"

namespace tripod {

struct ItemData {
  int item_id = 0;
  Amount amount = 0;

  int typeId() const { return item_id; }
  void fields(Fields& f);
};

/// A stack of items of one type.
class cItem : public Entity<ItemData, ItemRow, &Tables::BasicItems> {
 public:
  using Entity::Entity;

  Amount amount() const { return data.amount; }
};

}  // namespace tripod
