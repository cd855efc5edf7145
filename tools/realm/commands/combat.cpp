#include <optional>
#include <vector>

#include "combat/duel.h"
#include "data/fields.h"
#include "data/map_rows.h"
#include "model/config.h"
#include "realm/commands.h"
#include "realm/fights.h"
#include "realm/stage_army.h"

namespace tripod::realm {
namespace {

/// The computer rival that the request names, if it names one.
std::optional<Character> rivalOf(Call& call) {
  const Guid rival = call.body()["d_guid"].toInt();
  for (const Character& computer : call.world().computers()) {
    if (rival != 0 && computer.guid() == rival) return computer;
  }
  return std::nullopt;
}

/// The rival, or else the stage.
combat::Side opponentOf(Call& call) {
  if (const auto rival = rivalOf(call)) return sideOf(*rival);
  const MapRow& stage = found(call.tables().BasicMapInfo.getMapByID(call.number("map_id", 1)));
  return stageArmy(call.tables(), stage, call.config().soldier_ratio);
}

/// The share of its health that each of the attacker's heroes has left.
std::vector<double> attackersHealth(const combat::DuelRetval& duel, const Replay& fought) {
  std::vector<double> shares;
  const auto heroes = duel.heroes();
  for (std::size_t i = 0; i < duel.baseInfo.att.square.size(); ++i) {
    const combat::DuelHero& hero = heroes[i];
    shares.push_back(hero.hp > 0 ? fought.health.at(static_cast<std::size_t>(hero.index)) / hero.hp : 0);
  }
  return shares;
}

/// A duel has no stratagems.
void go(Call& call) {
  combat::Side defender = opponentOf(call);
  combat::Side attacker = sideOf(call.me());
  attacker.role_skill.clear();
  defender.role_skill.clear();
  const Replay fought = fight(call.world(), std::move(attacker), std::move(defender));
  combat::DuelRetval duel = combat::duelOf(fought, call.tables());
  if (call.body()["map_id"].toInt() > 0) duel.map_id = call.body()["map_id"].toInt();
  // A stage won earns its stars as on the battle screen; a rival's duel earns none.
  if (duel.won() && !rivalOf(call)) duel.m_stars = starsFor(attackersHealth(duel, fought));
  call.replyWhole(writeRecord(duel));
}

}  // namespace

void addCombatCommands(Commands& commands) {
  commands.add("combat.go", go);
}

}  // namespace tripod::realm
