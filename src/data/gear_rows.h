#pragma once

#include <string>

#include "data/attribute.h"
#include "data/object_row.h"
#include "data/reward.h"

namespace tripod {

struct EquipRow : ObjectRow {
  /// The troop slot, 1 to 3.
  int type = 0;
  AttributeSpecs attribute;
  int genius_id = 0;
  double base_cost = 0;
  Amount sell = 0;
  /// Above 0: the type that this piece upgrades into, for `req_item` and `req_honour`.
  int repair_equip = 0;
  ItemNeeds req_item;
  Amount req_honour = 0;

  void fields(Fields& f);
};

struct HorseRow : ObjectRow {
  AttributeSpecs attribute;
  int genius_id = 0;
  int genius_max = 0;
  /// Above 0: the type into which the mount's base attribute can be converted.
  int change_id = 0;

  void fields(Fields& f);
};

/// A talent of equipment and mounts.
struct GeniusRow {
  int id = 0;
  int grade = 0;
  std::string desc;
  TalentSpec attribute;
  /// The power that the talent adds.
  double force = 0;

  void fields(Fields& f);
};

/// Infantry beats archers, archers beat cavalry, cavalry beats infantry.
enum class Arm { kNone, kInfantry, kCavalry, kArchers };

struct SoldierRow : ObjectRow {
  Arm type = Arm::kNone;
  /// Soldiers gained per hire.
  int number = 0;
  /// The columns `hp` to `int`: what one soldier adds.
  Stats stats;
  Amount req_gold = 0;
  ItemNeeds req_items;
  Seconds req_time = 0;

  void fields(Fields& f);
};

}  // namespace tripod
