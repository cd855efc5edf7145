/*
 * Sends the same command against a rival and against a stage, and checks that both replies read as
 * a duel whose parts fit together.
 */
#include "combat/duel.h"
#include "data/fields.h"
#include "realm/character.h"
#include "realm/world.h"
#include "support/realm_test.h"

namespace tripod::realm {
namespace {

using combat::DuelRetval;

class CombatGoTest : public VeteranRealmTest {};

TEST_F(CombatGoTest, ADuelAgainstARivalOrAStageHasRowsAndNoStratagem) {
  Guid rival = 0;
  realm.editCharacter([&](const Character& veteran) { rival = veteran.world().rivals().front().guid(); });
  // Each request names one opponent: `d_guid` for the rival with `map_id` 0, or the reverse for
  // stage 3.
  for (const Json& request : {Json{{"assembly", 0}, {"d_guid", rival}, {"type", 1}, {"map_id", 0}},
                              Json{{"assembly", 0}, {"d_guid", 0}, {"type", 2}, {"map_id", 3}}}) {
    const auto duel = readRecord<DuelRetval>(me.call("combat.go", request));
    ASSERT_FALSE(duel.combat.empty());
    const auto heroes = duel.heroes();
    for (const combat::DuelEntry& entry : duel.combat) {
      // One side of a row may be empty, but not both.
      EXPECT_FALSE(entry.a_troops.empty() && entry.d_troops.empty());
      for (const combat::DuelAction& action : entry.round_arr) {
        // `a_index` points into the list of heroes, so it must run from 0 to one below its size.
        ASSERT_GE(action.a_index, 0);
        EXPECT_LT(action.a_index, std::ssize(heroes));
      }
    }
    EXPECT_TRUE(duel.results);
    EXPECT_EQ(duel.map_id.has_value(), request["map_id"].toInt() > 0);
    // A stage won earns stars; a rival's duel none.
    if (request["d_guid"].toInt() == 0 && duel.won()) {
      // Stars missing after a win count as 0 and fail the lower bound.
      EXPECT_THAT(duel.m_stars.value_or(0), testing::AllOf(testing::Ge(1), testing::Le(3)));
    } else {
      EXPECT_FALSE(duel.m_stars);
    }
  }
  EXPECT_EQ(me.refusal("combat.go", {{"d_guid", 0}, {"map_id", 999999}}), Error::kNotFound);
}

}  // namespace
}  // namespace tripod::realm
