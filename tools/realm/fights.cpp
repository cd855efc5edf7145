/*
 * Joins the realm's characters to the combat code: it makes sides out of them, runs the fight with
 * the world's dice and settings, and shapes the record for the client. spar builds on fight and
 * adds the caller's experience to both the reply and the record.
 */
#include "realm/fights.h"

#include "combat/lineup.h"
#include "data/fields.h"
#include "realm/call.h"
#include "realm/character.h"
#include "realm/world.h"

namespace tripod::realm {

Json Replay::record() const {
  return {{"retval", writeRecord(retval)}};
}

combat::Side sideOf(const Character& character) {
  combat::Side side = combat::sideOf(*character.player());
  side.guidInfo.icon = character.icon();
  return side;
}

Replay fight(World& world, combat::Side attacker, combat::Side defender, int rounds) {
  const combat::Rules rules{.combat_crit_hurt = world.config()["combat_crit_hurt"].toNumber(),
                            .combat_block_hurt = world.config()["combat_block_hurt"].toNumber(),
                            .draw = combat::drawsFrom(world.random())};
  // The option is a plain number and is cast without a check, so it has to be a value of RuleSet.
  const auto ruleSet = static_cast<combat::RuleSet>(world.options().replayRules);
  return {combat::fightToTheEnd({std::move(attacker), std::move(defender)}, world.tables(), rules, rounds, ruleSet)};
}

Replay spar(Call& call, combat::Side defender, Amount exp) {
  Replay replay = fight(call.world(), sideOf(call.me()), std::move(defender));
  combat::BattleRetval& outcome = replay.retval;
  // Troops count from 1. Each gets an entry with 0 beside its soldier, since sparring costs none.
  for (int sort = 1; sort <= call.me().troops().size(); ++sort) {
    outcome.d_soldier_list.push_back({static_cast<int>(call.me().troops().child(sort)["soldier_id"]), 0});
  }
  if (replay.attackerWon()) {
    call.addTroopExp(exp);
    call.reply("add_exp", exp);
    outcome.add_exp = exp;
    // Must follow addTroopExp, the step that can raise a level; the field may be absent, hence the
    // optional read.
    outcome.up_level = call.fields()["up_level"].optInt();
  }
  return replay;
}

}  // namespace tripod::realm
