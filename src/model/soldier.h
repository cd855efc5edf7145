#pragma once

#include "data/gear_rows.h"
#include "model/attribute_list.h"
#include "model/entity.h"

namespace tripod {

struct SoldierData {
  int soldier_id = 0;
  Amount amount = 0;

  int typeId() const { return soldier_id; }
  void fields(Fields& f);
};

/// The reserve of soldiers of one type. It adds nothing by itself: troops count soldiers by their stats.
class cSoldier : public Entity<SoldierData, SoldierRow, &Tables::BasicSoldier> {
 public:
  using Entity::Entity;

  Amount amount() const { return data.amount; }
  AttributeList getAttributeList(Amount /*amount*/) const { return {}; }
  double getPower() const { return 0; }
};

}  // namespace tripod
