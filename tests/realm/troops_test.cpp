/*
 * Checks how soldiers, heroes and worn objects are assigned to troops. A newcomer's troop shows
 * the counting of soldiers between reserve and troop, and a veteran's full lineup shows the
 * refusals and the moving of objects from one troop to another. In the replies `dec_soldier` and
 * `inc_soldier` are read from the reserve's side, as a soldier id and an amount.
 */
#include "realm/newcomer.h"
#include "support/realm_test.h"

namespace tripod::realm {
namespace {

using TroopCommands = RealmTest;
using VeteranTroopCommands = VeteranRealmTest;

TEST_F(TroopCommands, SoldiersMoveBetweenTheReserveAndTheTroop) {
  // Six is too many for this troop; the refill at the end stops at 5.
  EXPECT_EQ(me.refusal("troops.soldier", {{"id", 1}, {"sort", 1}, {"amount", 6}}), Error::kBadParameter);
  EXPECT_EQ(me.refusal("troops.soldier", {{"id", 2}, {"sort", 1}, {"amount", 1}}), Error::kNoSoldiers);
  EXPECT_EQ(me.call("troops.soldier", {{"id", 1}, {"sort", 1}, {"amount", 4}})["dec_soldier"].toText(), "1 4");
  // The amount is the new size of the troop, not a difference: going from 4 to 1 returns 3 to the
  // reserve.
  EXPECT_EQ(me.call("troops.soldier_update_amount", {{"sort", 1}, {"amount", 1}})["inc_soldier"].toText(), "1 3");

  const Json refill = me.call("troops.fast_soldier");
  // The troop has 1 and is filled to 5, so 4 leave the reserve.
  EXPECT_EQ(refill["dec_soldier"].toText(), "1 4");
  // The -1 tells a missing `b_gou` from a real 0.
  EXPECT_EQ(refill["b_gou"].toInt(-1), 0);
  EXPECT_EQ(refill["list"].at(0)["soldier_number"].toInt(), 5);
}

TEST_F(TroopCommands, ARefillDoesNotReportSuccessForATroopLeftWithoutSoldiers) {
  // The lessons are not yet skipped here, and `b_gou` 1 comes back with the troop still empty: the
  // refill after `skipLessons` has to take all 5.
  EXPECT_EQ(me.call("troops.fast_soldier")["b_gou"].toInt(), 1);

  realm.editCharacter(skipLessons);
  const Json refill = me.call("troops.fast_soldier");
  EXPECT_EQ(refill["b_gou"].toInt(-1), 0);
  EXPECT_EQ(refill["list"].at(0)["soldier_id"].toInt(), 1);
  EXPECT_EQ(refill["dec_soldier"].toText(), "1 5");
}

TEST_F(VeteranTroopCommands, RefusesWhatWouldBreakTheLineup) {
  const Json troops = me.call("troops.getList");
  const Json spare = me.call("hero.getList").items().back()["id"];
  EXPECT_EQ(me.refusal("troops.add", {{"id", spare}}), Error::kAtLimit);
  EXPECT_EQ(me.refusal("troops.exchange", {{"sort", 1}, {"id", spare}}), Error::kNotAllowed);
  // `sort` counts from 1 and `at` from 0, so this offers troop 2 the hero who already stands in
  // troop 3.
  EXPECT_EQ(me.refusal("troops.exchange", {{"sort", 2}, {"id", troops.at(2)["hero"]}}), Error::kInUse);
  EXPECT_EQ(me.refusal("troops.save", {{"troops", "1 "}, {"troop_id", 2}}), Error::kBadParameter);
  EXPECT_EQ(me.call("troops.getList"), troops);
}

TEST_F(VeteranTroopCommands, AnObjectStandsInOnePlace) {
  // A copy of the first troop from before the moves, which supplies the ids to look for
  // afterwards.
  const Json first = me.call("troops.getList").at(0);
  me.call("troops.equip", {{"id", first["equip3"]}, {"sort", 2}});
  // The move changes its slot as well, from the first of troop 1 to the second of troop 2.
  me.call("troops.skill", {{"id", first["skill1"]}, {"sort", 2}, {"index", 2}});
  me.call("troops.horse", {{"id", first["horse"]}, {"sort", 2}});

  const Json troops = me.call("troops.getList");
  // An emptied slot reads 0.
  for (const char* slot : {"equip3", "skill1", "horse"}) EXPECT_EQ(troops.at(0)[slot].toInt(), 0) << slot;
  EXPECT_EQ(troops.at(1)["equip3"], first["equip3"]);
  EXPECT_EQ(troops.at(1)["skill2"], first["skill1"]);
  EXPECT_EQ(troops.at(1)["horse"], first["horse"]);
}

}  // namespace
}  // namespace tripod::realm
