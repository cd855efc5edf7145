/*
 * Keeps the lineup as an ordered list of troops, in which formation number n stands at index n -
 * 1, and answers who leads or wears what. Troops store ids only, so a hero is looked up at each
 * call. Moves ask wearerOf and takeOff about themselves and pass the list of slots to search.
 */
#include "model/role_troops.h"

#include <algorithm>

#include "model/config.h"
#include "model/hero.h"

namespace tripod {

void RoleTroops::init(const Json& list) {
  data.clear();
  for (const Json& record : list.items()) add(readRecord<TroopData>(record));
}

Json RoleTroops::toJson(Numbers numbers) const {
  Json list = Json::list();
  for (const auto& troop : data) list.push(writeRecord(troop->data, numbers));
  return list;
}

std::shared_ptr<cTroop> RoleTroops::add(const TroopData& record) {
  return data.emplace_back(std::make_shared<cTroop>(player_, record));
}

std::shared_ptr<cTroop> RoleTroops::at(int sort) const {
  return sort >= 1 && sort <= std::ssize(data) ? data[sort - 1] : nullptr;
}

std::shared_ptr<cTroop> RoleTroops::ledBy(int heroId) const {
  const auto troop = std::ranges::find_if(data, [&](const auto& each) { return each->data.hero == heroId; });
  // Troops without a hero hold 0, so an id of 0 may well find one of them and must still give
  // null.
  return heroId > 0 && troop != data.end() ? *troop : nullptr;
}

std::vector<std::shared_ptr<cHero>> RoleTroops::getHeros() const {
  std::vector<std::shared_ptr<cHero>> heros;
  for (const auto& troop : data) {
    if (auto hero = troop->hero()) heros.push_back(std::move(hero));
  }
  return heros;
}

double RoleTroops::getPower() const {
  double power = 0;
  for (const auto& troop : data) power += troop->getPower();
  return power;
}

TroopMax RoleTroops::getTroopMax() const {
  return getTroopMax(player_.level());
}

// Walks from the last step down and takes the first whose level is reached, which relies on levels
// that rise with the step number. With steps at levels 1, 10 and 20, level 12 gives the amount of
// step 2 and 20 as the next level.
TroopMax RoleTroops::getTroopMax(int level) const {
  const Table<TroopStep>& steps = player_.config.troop_number_list;
  for (int i = steps.size(); i >= 1; --i) {
    if (steps[i].level > level) continue;
    const TroopStep* next = steps.find(i + 1);
    return next != nullptr ? TroopMax{steps[i].amount, next->amount, next->level}
                           : TroopMax{steps[i].amount, steps[i].amount, 0};
  }
  // The level is below that of every step, or there are no steps.
  return {};
}

std::optional<std::string> RoleTroops::wearerOf(int id, TroopSlots slots) const {
  // An empty slot holds 0, so an id of 0 would match the first troop with a free slot.
  if (id <= 0) return std::nullopt;
  for (const auto& troop : data) {
    if (std::ranges::none_of(slots, [&](TroopSlot slot) { return troop->data.*slot == id; })) continue;
    if (const auto hero = troop->hero()) return hero->name();
  }
  return std::nullopt;
}

void RoleTroops::takeOff(int id, TroopSlots slots) {
  for (const auto& troop : data) {
    for (const TroopSlot slot : slots) {
      if (troop->data.*slot == id) troop->data.*slot = 0;
    }
  }
}

}  // namespace tripod
