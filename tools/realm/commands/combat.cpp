#include "combat/duel.h"
#include "data/fields.h"
#include "data/map_rows.h"
#include "model/config.h"
#include "realm/commands.h"
#include "realm/fights.h"
#include "realm/stage_army.h"

namespace tripod::realm {
namespace {

/// The rival that the request names, or else its stage.
combat::Side opponentOf(Call& call) {
  const Guid rival = call.body()["d_guid"].toInt();
  for (const Character& computer : call.world().computers()) {
    if (rival != 0 && computer.guid() == rival) return sideOf(computer);
  }
  const MapRow& stage = found(call.tables().BasicMapInfo.getMapByID(call.number("map_id", 1)));
  return stageArmy(call.tables(), stage, call.config().soldier_ratio);
}

/// A duel has no stratagems.
void go(Call& call) {
  combat::Side defender = opponentOf(call);
  combat::Side attacker = sideOf(call.me());
  attacker.role_skill.clear();
  defender.role_skill.clear();
  combat::DuelRetval duel =
      combat::duelOf(fight(call.world(), std::move(attacker), std::move(defender)), call.tables());
  if (call.body()["map_id"].toInt() > 0) duel.map_id = call.body()["map_id"].toInt();
  call.replyWhole(writeRecord(duel));
}

}  // namespace

void addCombatCommands(Commands& commands) {
  commands.add("combat.go", go);
}

}  // namespace tripod::realm
