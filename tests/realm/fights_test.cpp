/*
 * Checks how a character's lineup becomes a combat side and what a fight reports, then how
 * training all mounts at once ends when silver is short.
 */
#include "realm/fights.h"

#include "data/fields.h"
#include "model/player.h"
#include "model/role_troops.h"
#include "support/realm_test.h"

namespace tripod::realm {
namespace {

using Fights = VeteranRealmTest;

TEST_F(Fights, ALineupFillsItsFormationAndBeatsTheWeakestRival) {
  realm.editCharacter([](const Character& veteran) {
    World& world = veteran.world();
    veteran.role().set("troop_id", 3);
    const combat::Side side = sideOf(veteran);
    const auto player = veteran.player();
    EXPECT_EQ(side.square[0].size(), 4);
    // The three squares together hold as many fighters as the lineup has heroes, so none is
    // dropped or placed twice.
    EXPECT_EQ(side.square[0].size() + side.square[1].size() + side.square[2].size(), player->troops.getHeros().size());
    EXPECT_EQ(side.square[0][0].name, "阿斗");
    EXPECT_EQ(side.square[1][0].basic_list[combat::kAttack], player->troops.at(5)->getAttribute().att);

    const Replay replay = fight(world, side, sideOf(world.rivals().front()));
    EXPECT_TRUE(replay.attackerWon());
    // The outcome is read again from the encoded record, which must agree with the replay.
    EXPECT_EQ(readRecord<combat::BattleRecord>(replay.record()).retval->results, 1);
  });
}

TEST_F(Fights, OneKeyTrainingStopsWhenTheSilverRunsOut) {
  realm.editCharacter([](const Character& veteran) {
    for (const Record& mount : veteran.horses().children()) mount.set({{"level", 1}, {"exp", 0}, {"train_number", 0}});
    // Three trainings take 400 of the 450. The 50 left pay for no other, so the second call
    // answers with isTrain 1 and is not refused.
    veteran.role().set("gold", 450);
  });
  const Json trained = me.call("horse.one_train", {{"type", 1}});
  EXPECT_EQ(trained["dec_gold"].toInt(), 400);
  EXPECT_EQ(trained["add_times"].toInt(), 3);
  EXPECT_EQ(me.call("horse.one_train", {{"type", 1}})["isTrain"].toInt(), 1);
}

}  // namespace
}  // namespace tripod::realm
