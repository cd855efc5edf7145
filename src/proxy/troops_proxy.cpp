/*
 * Sends the lineup requests and brings the player's troops up to date from the replies. Saving,
 * exchanging, adding and refilling take over a whole lineup from `list`, while equipment, moves,
 * horses and soldiers change a single troop. Those handlers find the troop and the object by what
 * the reply names, not by the arguments of the request. The model is changed before a notification
 * goes out or the lineup screen returns, so that both show the new state.
 */
#include "proxy/troops_proxy.h"

#include "model/player.h"
#include "model/role.h"
#include "model/role_camp.h"
#include "model/role_equip.h"
#include "model/role_horse.h"
#include "model/role_skills.h"
#include "model/role_troops.h"

namespace tripod {
namespace {

/// Moves the reply's object from wherever it is into one slot of the reply's troop. Nothing changes unless the object,
/// the troop and the slot all exist.
template <class Object>
void place(const Reply& reply, const Collection<Object>& owned, const RoleTroops& troops, TroopSlots slot) {
  // A reply without `id` is not looked up at all, and so counts as naming no object.
  const auto object = reply.retval().has("id") ? owned.find(reply["id"].toInt()) : nullptr;
  const auto troop = troops.at(reply["sort"].toInt());
  if (!object || !troop || slot.empty()) return;
  // The object leaves its old place before the new one is written. The other way round, an object
  // put back into the slot it already holds would be taken out of it again.
  object->outTroop();
  // `slot` holds pointers to members of the troop's data, and the first one is written. An id that
  // stood there before is overwritten.
  troop->data.*slot.front() = object->id();
}

// Keeps the troop's present number when the reply gives no amount.
void takeSoldierAmount(const Reply& reply, cTroop& troop) {
  troop.data.soldier_number = reply["amount"].toInt(troop.data.soldier_number);
}

}  // namespace

void TroopsProxy::save(const std::vector<int>& troops, int troop_id) {
  doCall("troops.save", {{"troops", idListText(troops)}, {"troop_id", troop_id}}, [this](const Reply& reply) {
    takeLineup(reply);
    updateRecord(player().role.troop_id, reply["troop_id"]);
    notify(FormationSaved{});
  });
}

// `done` must hold a function, here and in `add`: it is called without a test, and an empty
// `std::function` throws when called.
void TroopsProxy::exchange(int sort, int id, std::function<void()> done) {
  doCall("troops.exchange", {{"sort", sort}, {"id", id}}, [this, done = std::move(done)](const Reply& reply) {
    takeLineupAndDeputies(reply);
    notify(HeroExchanged{});
    done();
  });
}

void TroopsProxy::add(int id, std::function<void()> done) {
  doCall("troops.add", {{"id", id}}, [this, done = std::move(done)](const Reply& reply) {
    takeLineupAndDeputies(reply);
    notify(HeroAdded{});
    done();
  });
}

void TroopsProxy::equip(int id, int sort) {
  doCall("troops.equip", {{"id", id}, {"sort", sort}}, [this](const Reply& reply) {
    // The slot follows the reply's `equip_type`. If `place` finds nothing to change, the lineup
    // screen still comes back.
    place(reply, player().equip, player().troops, slotAt(kEquipSlots, reply["equip_type"].toInt()));
    backToLineup();
  });
}

void TroopsProxy::skill(int id, int sort, int index) {
  const Json body{{"id", id}, {"sort", sort}, {"index", index}};
  doCall("troops.skill", body, [this](const Reply& reply) {
    place(reply, player().skills, player().troops, slotAt(kSkillSlots, reply["skill_index"].toInt()));
    backToLineup();
  });
}

void TroopsProxy::horse(int id, int sort) {
  doCall("troops.horse", {{"id", id}, {"sort", sort}}, [this](const Reply& reply) {
    place(reply, player().horse, player().troops, kHorseSlots);
    backToLineup();
  });
}

void TroopsProxy::soldier(int id, int sort, int amount) {
  const Json body{{"id", id}, {"sort", sort}, {"amount", amount}};
  doCall("troops.soldier", body, [this](const Reply& reply) {
    const auto troop = player().troops.at(reply["sort"].toInt());
    // The type and its amount change together or not at all: an unknown troop or soldier type
    // leaves both as they were.
    if (const SoldierRow* type = tables().BasicSoldier.find(reply["id"].toInt()); troop && type) {
      troop->data.soldier_id = type->id;
      takeSoldierAmount(reply, *troop);
    }
    backToLineup();
  });
}

void TroopsProxy::soldier_update_amount(int sort, int amount) {
  doCall("troops.soldier_update_amount", {{"sort", sort}, {"amount", amount}}, [this](const Reply& reply) {
    // An unknown troop is left out, but the update is announced all the same.
    if (const auto troop = player().troops.at(reply["sort"].toInt())) takeSoldierAmount(reply, *troop);
    notify(SoldierAmountUpdated{});
  });
}

void TroopsProxy::fast_soldier() {
  doCall("troops.fast_soldier", {}, [this](const Reply& reply) {
    takeLineup(reply);
    notify(SoldiersRefilled{reply["b_gou"].optInt()});
  });
}

void TroopsProxy::updatePower() {
  // The power is worked out from the local lineup and sent; the role then takes the figure that
  // the server answers with.
  doCall("troops.updatePower", {{"power", player().troops.getPower()}},
         [this](const Reply& reply) { updateRecord(player().role.power, reply["power"]); });
}

void TroopsProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().troops.init(reply.retval());
}

void TroopsProxy::takeLineup(const Reply& reply) {
  // Guards the lineup: a reply whose `list` is not a list leaves the troops as they are.
  if (reply["list"].isList()) player().troops.init(reply["list"]);
}

void TroopsProxy::takeLineupAndDeputies(const Reply& reply) {
  takeLineup(reply);
  updateRecord(player().camp.info.fujiang, reply["fujiang"]);
}

// The lineup screen was kept under the picker; it redraws the troop that it had selected.
void TroopsProxy::backToLineup() const {
  windows().replaceWindow(kLineupWindow, UpdateParams{});
}

}  // namespace tripod
