/*
 * Combines a mount's record with its table rows into talents, attributes and power, and leaves the
 * question of who rides it to the player's troops. The talent list feeds the talent count, the
 * full attributes and the power, so an id that drops out of it is missing from all three. A free
 * function, independent of any mount, counts down to the next renewal of the catch offers.
 */
#include "model/horse.h"

#include "data/fields.h"
#include "data/number_list.h"
#include "model/calendar.h"
#include "model/role_troops.h"

namespace tripod {

void HorseData::fields(Fields& f) {
  f("id", id)("horse_id", horse_id)("level", level)("exp", exp)("train_number", train_number)("genius2", genius2);
  f("genius3", genius3)("genius4", genius4);
}

HorseData HorseData::gained(const NumberList& instance) {
  // Filled by position: `id`, `horse_id` and `level` must stay the first three members, in this
  // order.
  return {instance.at(1), instance.at(2), instance.at(3)};
}

void HorseData::setGenius(int slot, int geniusId) {
  if (slot == 2) genius2 = geniusId;
  if (slot == 3) genius3 = geniusId;
  if (slot == 4) genius4 = geniusId;
}

std::vector<const GeniusRow*> cHorse::getTalentTextList() const {
  std::vector<const GeniusRow*> talents;
  for (const int geniusId : {info().genius_id, data.genius2, data.genius3, data.genius4}) {
    // Ids without a row are skipped, which is how empty slots drop out.
    if (const GeniusRow* talent = player().tables.BasicGenius.find(geniusId)) talents.push_back(talent);
  }
  return talents;
}

std::string cHorse::getTalentStr() const {
  return std::to_string(getTalentTextList().size()) + "/" + std::to_string(info().genius_max);
}

AttributeList cHorse::getAttributeListAll(int atLevel) const {
  AttributeList attributes = getAttributeList(atLevel);
  for (const GeniusRow* talent : getTalentTextList()) attributes.addTalent(*talent);
  return attributes;
}

// Talents count through `force` alone. Taking the attributes from `getAttributeListAll` would
// count them a second time.
double cHorse::getPower() const {
  double force = 0;
  for (const GeniusRow* talent : getTalentTextList()) force += talent->force;
  return force + getAttributeList(level()).power;
}

std::optional<std::string> cHorse::getEquipInStr() const {
  return player().troops.wearerOf(id(), kHorseSlots);
}

void cHorse::outTroop() {
  player().troops.takeOff(id(), kHorseSlots);
}

}  // namespace tripod

namespace tripod {

Seconds untilNextCatchOffer(Seconds deviceNow, Seconds fixTime) {
  // Hour 28 is 04:00 of the next day and serves the time from 22:00 on: at 23:00 the result is 5
  // hours, or 18000 seconds.
  constexpr Seconds kRenewalHours[] = {4, 10, 16, 22, 28};
  const Seconds serverNow = deviceNow + fixTime;
  const Seconds base = midnightOf(deviceNow) + fixTime;
  for (const Seconds hour : kRenewalHours) {
    // The strict comparison skips a renewal that falls exactly now, so 10:00 sharp gives the 6
    // hours until 16:00.
    if (base + hour * kSecondsPerHour > serverNow) return base + hour * kSecondsPerHour - serverNow;
  }
  return 0;
}

}  // namespace tripod
