#include <fmt/core.h>

#include <algorithm>

#include "data/gear_rows.h"
#include "data/hero_rows.h"
#include "model/config.h"
#include "realm/commands.h"

namespace tripod::realm {
namespace {

constexpr int kMoveSlots = 2;

Record troopAsked(const Call& call) {
  return call.me().troops().get(call.number("sort"));
}

/// The troop that the hero leads; refuses when there is none.
Record troopOf(const Call& call, Amount hero) {
  for (const Record& troop : call.me().troops().children()) {
    if (troop["hero"] == hero) return troop;
  }
  refuse(Error::kNotFound);
}

void replyLineup(Call& call) {
  call.reply("list", call.me().troops().wireList());
}

/// Repeats these numbers of the request, as text.
void echo(Call& call, std::initializer_list<const char*> fields) {
  for (const char* field : fields) call.reply(field, std::to_string(call.number(field)));
}

/// The hero of the request, made ready to lead a troop: a deputy leaves the camp for it.
Amount enlist(Call& call) {
  const Amount id = call.me().heros().get(call.number("id"))["id"];
  const Record camp = call.me().state("camp");
  const NumberList deputies = camp.numbers("fujiang");
  for (int slot = 1; slot <= deputies.size(); ++slot) {
    if (deputies.at(slot) != id) continue;
    camp.setNumber("fujiang", slot, 0);
    call.replyFields(camp, {"fujiang"});
  }
  require(!call.me().isInUse(ObjectType::kHero, id), Error::kInUse);
  return id;
}

void takeOff(const Call& call, const std::string& slot, Amount id) {
  for (const Record& troop : call.me().troops().children()) {
    if (troop[slot] == id) troop.set(slot, 0);
  }
}

/// Moves the object into that slot of the request's troop.
void place(Call& call, const std::string& slot, const Record& object) {
  takeOff(call, slot, object["id"]);
  troopAsked(call).set(slot, object["id"]);
  echo(call, {"id", "sort"});
}

/// Settles the difference with the reserve of the troop's type.
void setSoldiers(Call& call, const Record& troop, Amount amount) {
  const int type = static_cast<int>(troop["soldier_id"]);
  const int more = static_cast<int>(amount - troop["soldier_number"]);
  if (more > 0) call.charge({.soldiers = {{type, more}}});
  if (more < 0) call.grant(ObjectType::kSoldier, type, -more);
  troop.set("soldier_number", amount);
}

void getList(Call& call) {
  call.replyWhole(call.me().troops().wireList());
}

/// Every troop moves with its hero, so the request must name them all.
void save(Call& call) {
  const Record troops = call.me().troops();
  std::vector<Json> ordered;
  for (const int hero : call.ids("troops")) ordered.push_back(troopOf(call, hero).json());
  require(std::ssize(ordered) == troops.size(), Error::kBadParameter);
  for (int sort = 1; const Json& troop : ordered) troops.child(sort++).set(troop);
  call.role().set("troop_id", found(call.tables().BasicTroops.find(call.number("troop_id"))).id);
  call.replyFields(call.role(), {"troop_id"});
  replyLineup(call);
}

void exchange(Call& call) {
  const Record troop = troopAsked(call);
  require(troop["hero"] != call.me().lord()["id"], Error::kNotAllowed);
  troop.set("hero", enlist(call));
  replyLineup(call);
}

void add(Call& call) {
  require(call.me().troops().size() < call.me().troopLimit(), Error::kAtLimit);
  call.me().addTroop(enlist(call));
  replyLineup(call);
}

void equip(Call& call) {
  const Record piece = call.me().equips().get(call.number("id"));
  const int type = static_cast<int>(call.tables().BasicEquip[piece["equip_id"]].type);
  place(call, fmt::format("equip{}", type), piece);
  call.reply("equip_type", std::to_string(type));
}

void skill(Call& call) {
  const Record move = call.me().skills().get(call.number("id"));
  const int index = call.number("index", 1, kMoveSlots);
  for (int slot = 1; slot <= kMoveSlots; ++slot) takeOff(call, fmt::format("skill{}", slot), move["id"]);
  place(call, fmt::format("skill{}", index), move);
  call.reply("skill_index", std::to_string(index));
}

void horse(Call& call) {
  place(call, "horse", call.me().horses().get(call.number("id")));
}

/// Soldiers of the former type go back to the reserve.
void soldier(Call& call) {
  const Record troop = troopAsked(call);
  const int type = found(call.tables().BasicSoldier.find(call.number("id"))).id;
  if (troop["soldier_id"] != type) setSoldiers(call, troop, 0);
  troop.set("soldier_id", type);
  setSoldiers(call, troop, call.number("amount", 0, call.me().soldierLimit()));
  echo(call, {"id", "sort", "amount"});
}

void soldierUpdateAmount(Call& call) {
  const Record troop = troopAsked(call);
  require(troop["soldier_id"] > 0, Error::kNoSoldiers);
  setSoldiers(call, troop, call.number("amount", 0, call.me().soldierLimit()));
  echo(call, {"sort", "amount"});
}

int mostPlentifulType(const Call& call) {
  const auto& types = call.tables().BasicSoldier;
  const auto reserve = [&](const SoldierRow& type) { return call.me().soldierAmount(type.id); };
  const SoldierRow& type = *std::ranges::max_element(types, {}, reserve);
  return reserve(type) > 0 ? type.id : 0;
}

/// Fills the troops from the first on, as far as the reserve reaches. One without a soldier type is given one, but not
/// before the guide has shown how to choose it.
void fastSoldier(Call& call) {
  const Amount limit = call.me().soldierLimit();
  const bool choosesTypes = !call.me().isGuided();
  bool isShort = false;
  for (const Record& troop : call.me().troops().children()) {
    if (troop["soldier_id"] == 0 && choosesTypes) troop.set("soldier_id", mostPlentifulType(call));
    const Amount available = troop["soldier_number"] + call.me().soldierAmount(troop["soldier_id"]);
    setSoldiers(call, troop, std::min(limit, available));
    isShort = isShort || available < limit;
  }
  replyLineup(call);
  call.reply("b_gou", isShort ? 1 : 0);
}

/// The client's figure is not trusted: the power is worked out here.
void updatePower(Call& call) {
  call.me().updatePower();
  call.replyFields(call.role(), {"power"});
}

}  // namespace

void addTroopsCommands(Commands& commands) {
  commands.add("troops.getList", getList);
  commands.add("troops.save", save);
  commands.add("troops.exchange", exchange);
  commands.add("troops.add", add);
  commands.add("troops.equip", equip);
  commands.add("troops.skill", skill);
  commands.add("troops.horse", horse);
  commands.add("troops.soldier", soldier);
  commands.add("troops.soldier_update_amount", soldierUpdateAmount);
  commands.add("troops.fast_soldier", fastSoldier);
  commands.add("troops.updatePower", updatePower);
}

}  // namespace tripod::realm
