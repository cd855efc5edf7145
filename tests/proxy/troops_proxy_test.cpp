/*
 * Sends troop commands through the proxy to a network that gives a prepared reply, then reads the
 * player's model to see what the reply did. Good replies move an object or change a field, with
 * numbers arriving either as numbers or as text. Faulty ones must leave the troops exactly as they
 * were.
 */
#include "proxy/troops_proxy.h"

#include "model/role_camp.h"
#include "support/lineup.h"

namespace tripod {
namespace {

class TroopsProxyTest : public testing::Test {
 protected:
  TroopsProxyTest() { game.enterGame(); }

  // The answer has to be in place before `send` runs, and the two frames let the reply reach the
  // model before the caller looks at it.
  void reply(const std::string& command, const Json& retval, const std::function<void(TroopsProxy&)>& send) {
    game.network().answer(command, retval);
    send(game.get<TroopsProxy>());
    game.frames(2);
  }

  /// A placement sent from the home screen, as if the picker had gone: its reply brings the lineup screen back.
  void place(const std::string& command, const Json& retval, const std::function<void(TroopsProxy&)>& send) {
    // Leaving the lineup first gives the window check its meaning: from there it would pass even
    // if the reply opened nothing.
    game.open("main");
    reply(command, retval, send);
    EXPECT_EQ(game.window(), "hero_info") << command << " " << retval.dump();
  }

  Game game;
  std::function<void()> done = [] {};
};

TEST_F(TroopsProxyTest, PlacingAnObjectEmptiesItsOldPlace) {
  const TroopData first = troopData(game, 1);
  // The reply names only the new place, troop 2, so the model itself must find the piece in troop
  // 1 and empty that slot.
  place("troops.equip", {{"id", std::to_string(first.equip2)}, {"sort", "2"}, {"equip_type", "2"}},
        [&](auto& troops) { troops.equip(first.equip2, 2); });
  EXPECT_EQ(troopData(game, 1).equip2, 0);
  EXPECT_EQ(troopData(game, 2).equip2, first.equip2);

  // Here the old and the new place lie in the same troop: the skill goes from slot 1 to slot 2.
  place("troops.skill", {{"id", first.skill1}, {"sort", 1}, {"skill_index", 2}},
        [&](auto& troops) { troops.skill(first.skill1, 1, 2); });
  EXPECT_EQ(troopData(game, 1).skill1, 0);
  EXPECT_EQ(troopData(game, 1).skill2, first.skill1);

  place("troops.horse", {{"id", first.horse}, {"sort", 3}}, [&](auto& troops) { troops.horse(first.horse, 3); });
  EXPECT_EQ(troopData(game, 1).horse, 0);
  EXPECT_EQ(troopData(game, 3).horse, first.horse);
}

TEST_F(TroopsProxyTest, FaultyRepliesChangeNothing) {
  // The snapshot covers all the troops, so a change to one the command did not address shows as
  // well.
  const Json before = game.player().troops.toJson();
  const int piece = troopData(game, 1).equip1;
  // The faults in turn: no id, sort 99, equip_type 4, and the id 987654. `place` still expects the
  // lineup screen after each.
  for (const Json& retval :
       {Json{{"sort", 2}, {"equip_type", 1}}, Json{{"id", piece}, {"sort", 99}, {"equip_type", 1}},
        Json{{"id", piece}, {"sort", 2}, {"equip_type", 4}}, Json{{"id", 987654}, {"sort", 2}, {"equip_type", 1}}}) {
    place("troops.equip", retval, [&](auto& troops) { troops.equip(piece, 2); });
  }
  place("troops.soldier", {{"id", 99}, {"sort", 1}, {"amount", 5}}, [&](auto& troops) { troops.soldier(1, 1, 5); });
  // The reply has no amount, and the 5 that was asked for must not be filled in for it.
  reply("troops.soldier_update_amount", {{"sort", 1}}, [](auto& troops) { troops.soldier_update_amount(1, 5); });
  reply("troops.save", Json::record(), [](auto& troops) { troops.save({1}, 3); });
  reply("troops.add", {{"list", "none"}}, [&](auto& troops) { troops.add(5, done); });
  EXPECT_EQ(game.player().troops.toJson(), before);
  EXPECT_EQ(game.player().role.troop_id, 1);
}

TEST_F(TroopsProxyTest, TakesWhatTheReplyCarries) {
  const int soldiers = troopData(game, 1).soldier_number;
  // The call asks for 7 soldiers but the reply gives no amount, so the kind changes to 5 and the
  // old number stays.
  place("troops.soldier", {{"id", "5"}, {"sort", "1"}}, [&](auto& troops) { troops.soldier(5, 1, 7); });
  EXPECT_EQ(troopData(game, 1).soldier_id, 5);
  EXPECT_EQ(troopData(game, 1).soldier_number, soldiers);

  // Positions in `fujiang` count from 1, so "0 9" puts 9 at position 2.
  reply("troops.exchange", {{"list", Json::list({Json{{"hero", "1"}}, Json{{"hero", "7"}}})}, {"fujiang", "0 9"}},
        [&](auto& troops) { troops.exchange(2, 7, done); });
  EXPECT_THAT(leaders(game), testing::ElementsAre(1, 7));
  EXPECT_EQ(game.player().camp.info.fujiang.at(2), 9);

  reply("troops.updatePower", {{"power", "123"}}, [](auto& troops) { troops.updatePower(); });
  // The request carries the power reckoned by the model, while the role takes the 123 of the
  // reply, though the two differ in origin.
  EXPECT_EQ(game.network().lastBody("troops.updatePower")["power"].toNumber(), game.player().troops.getPower());
  EXPECT_EQ(game.player().role.power, 123);
}

}  // namespace
}  // namespace tripod
