#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/gear_rows.h"
#include "model/attribute_list.h"
#include "model/entity.h"

namespace tripod {

class NumberList;

struct HorseData {
  int id = 0;
  int horse_id = 0;
  int level = 1;
  Amount exp = 0;
  int train_number = 0;
  /// The talents learned in slots 2 to 4; 0 while a slot is empty.
  int genius2 = 0;
  int genius3 = 0;
  int genius4 = 0;

  static HorseData gained(const NumberList& instance);
  int typeId() const { return horse_id; }
  /// Slots other than 2 to 4 are left alone.
  void setGenius(int slot, int geniusId);
  void fields(Fields& f);
};

/// A mount.
class cHorse : public Entity<HorseData, HorseRow, &Tables::BasicHorse> {
 public:
  using Entity::Entity;

  /// The type's own talent, then the learned ones.
  std::vector<const GeniusRow*> getTalentTextList() const;
  /// Talents owned and possible: "2/4".
  std::string getTalentStr() const;
  /// Without the talents.
  AttributeList getAttributeList(int atLevel) const { return {info().attribute, atLevel}; }
  AttributeList getAttributeListAll(int atLevel) const;
  double getPower() const;
  /// The name of the hero who rides the mount.
  std::optional<std::string> getEquipInStr() const;
  /// Takes the mount away from every troop.
  void outTroop();
};

}  // namespace tripod

namespace tripod {

/// The time from `deviceNow` to the next renewal of the catch offers, at 04, 10, 16 and 22 o'clock of the device's
/// day, shifted by the server's `fix_time`. Exactly at a renewal the next one counts.
Seconds untilNextCatchOffer(Seconds deviceNow, Seconds fixTime);

}  // namespace tripod
