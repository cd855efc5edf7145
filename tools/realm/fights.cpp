#include "realm/fights.h"

#include "combat/lineup.h"
#include "data/fields.h"
#include "realm/character.h"
#include "realm/world.h"

namespace tripod::realm {

Json Replay::record() const {
  return {{"retval", writeRecord(retval)}};
}

combat::Side sideOf(const Character& character) {
  return combat::sideOf(*character.player());
}

Replay fight(World& world, combat::Side attacker, combat::Side defender, int rounds) {
  const combat::Rules rules{.combat_crit_hurt = world.config()["combat_crit_hurt"].toNumber(),
                            .combat_block_hurt = world.config()["combat_block_hurt"].toNumber(),
                            .draw = combat::drawsFrom(world.random())};
  return {combat::fightToTheEnd({std::move(attacker), std::move(defender)}, world.tables(), rules, rounds)};
}

}  // namespace tripod::realm
