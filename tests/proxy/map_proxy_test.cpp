/*
 * Checks how replies about stages, sweeps and action points change the player's records and what
 * is announced about them. A test prepares an answer, calls the proxy and runs a few frames; it
 * then reads the player model, the requests sent and a bare window that keeps the last battle and
 * sweep. That window gets a battle either as its parameters on entering or from the signal that
 * follows a save.
 */
#include "proxy/map_proxy.h"

#include "model/role_equip.h"
#include "model/role_heros.h"
#include "model/role_issue.h"
#include "model/role_items.h"
#include "model/role_maps.h"
#include "model/role_troops.h"
#include "shell/window.h"
#include "support/game.h"

namespace tripod {
namespace {

using testing::ElementsAre;

/// Takes the battle screen's place, and keeps what the sender announces.
class Witness final : public WINDOW {
 public:
  // Sharing the battle screen's name makes a fight that the proxy opens land in this window.
  static constexpr auto kName = kBattleWindow;
  explicit Witness(Client& client) : WINDOW(client, kName, "brisko/parts/backdrop.json") {}

  BattleParams battle;
  Swept sweep;

 private:
  void create(const WindowParams&) override {
    listen<MapSaved>([this](const MapSaved& saved) { battle = saved.params; });
    listen<Swept>([this](const Swept& swept) { sweep = swept; });
  }
  void onEnter(const WindowParams& params) override { battle = params.get<BattleParams>(); }
};

class MapProxyTest : public testing::Test {
 protected:
  MapProxyTest() {
    game.get<WindowFactory>().add<Witness>();
    game.enterGame(Witness::kName);
  }

  void save(const Json& retval) {
    game.network().answer("map.save", retval);
    proxy.save({.map_id = 1, .won = true, .hp = ",1 5 9"});
    game.frames(2);
  }

  // Must stay the first member, since the references below are bound from it.
  Game game{Lord::kNewcomer};
  Player& player = game.player();
  MapProxy& proxy = game.get<MapProxy>();
  Witness& witness = game.get<Witness>();
};

// The sweep is sent while the fight's reply is awaited, so it is dropped and never reaches the
// network. It must not disturb what the fight reports either: catalog 2 and amount 1, not the
// sweep's 1 and 5.
TEST_F(MapProxyTest, AFightCountsForItsQuestEvenAfterADroppedCall) {
  game.network().answer("map.combat_1", {{"map_id", "9"}});
  proxy.combat(9);
  proxy.sweeping(1, 5);
  game.frames(3);
  EXPECT_EQ(witness.battle.result.retval->map_id, 9);
  EXPECT_EQ(game.network().count("map.sweeping"), 0);
  EXPECT_EQ(game.network().lastBody("quest.update_daily")["catalog"].toInt(), 2);
  EXPECT_EQ(game.network().lastBody("quest.update_daily")["amount"].toInt(), 1);
}

TEST_F(MapProxyTest, ASweepOfAStageThatTheTableLacksReportsAsTheOneBefore) {
  const auto reported = [this](int map_id, int times) {
    game.network().answer("map.sweeping", {{"map_id", std::to_string(map_id)}});
    proxy.sweeping(map_id, times);
    game.frames(3);
    const Json body = game.network().lastBody("quest.update_daily");
    return std::pair(body["catalog"].toInt(), body["amount"].toInt());
  };
  EXPECT_EQ(reported(9, 5), std::pair(2, 5));
  // The table has no such stage, so the last report still reads 2 and 5 from the call before, not
  // an amount of 3.
  EXPECT_EQ(reported(99'999, 3), std::pair(2, 5));
  EXPECT_EQ(reported(1, 2), std::pair(1, 2));
}

// The lost first save credits neither new_map nor the experience. The second brings the first
// star, yet still has the dialogue, which thus goes by the stars held before the save. The third
// has none, and the stars "20" outlast a reply that does not mention them.
TEST_F(MapProxyTest, TheDialogueComesUntilTheStageHasAStar) {
  player.maps.info = {};
  save({{"map_id", "1"}, {"results", "0"}, {"new_map", "1"}, {"add_exp", "60"}});
  EXPECT_FALSE(witness.battle.result.dialogue.after.empty());
  EXPECT_EQ(player.role.map, 0);
  EXPECT_EQ(player.level(), 1);

  save({{"map_id", "1"}, {"results", "1"}, {"new_map", "1"}, {"add_exp", "60"}, {"stars", "20"}, {"inc_gold", 50}});
  EXPECT_FALSE(witness.battle.result.dialogue.after.empty());
  EXPECT_EQ(witness.battle.result.retval->items_list.size(), 1U);
  EXPECT_EQ(player.level(), 2);

  save({{"map_id", "1"}, {"results", "1"}, {"battle_number", "2 0"}, {"troops", Json::list()}});
  EXPECT_TRUE(witness.battle.result.dialogue.after.empty());
  EXPECT_EQ(player.role.map, 1);
  EXPECT_EQ(player.role.map_combat_times, 3);
  EXPECT_EQ(player.maps.info[1].stars.text(), "20");
  EXPECT_EQ(player.maps.info[1].battle_number.text(), "2 0");
  EXPECT_TRUE(player.troops.data.empty());
}

// new_map is taken even though stage 9999 is unknown, but no record is added and chapter 1 gains
// no star.
TEST_F(MapProxyTest, RepliesAboutUnknownStagesAndChaptersTouchNoRecord) {
  save({{"map_id", 9999}, {"results", 1}, {"new_map", 4}, {"stars", "333"}});
  game.network().answer("map.get_ap", {{"map_big_id", 999'999'999}});
  proxy.get_ap(1);
  game.frames(2);
  EXPECT_EQ(player.role.map, 4);
  EXPECT_EQ(player.maps.info.size(), 1);
  EXPECT_EQ(player.maps.info[1].stars.digit(1), 0);
}

// Each run lists add_gold, then its own gains; the empty second run has the silver alone.
// Experience adds up over the runs, 3 x 10 = 30, while the nested inc_gold is neither listed nor
// credited to role.gold.
TEST_F(MapProxyTest, ASweepCreditsEachRunWhateverIsOnScreen) {
  player.issue.info.equip = FlagString("0");
  const Amount stone = player.role.stone;
  const Amount gold = player.role.gold;
  game.network().answer("map.sweeping", *Json::parse(R"({"map_id": "1", "times": "3", "add_exp": "10", "add_gold": "50",
      "sweeping_stamp": "1999999999", "battle_number": "3", "inc_list": [
      {"inc_stone": 5, "inc_item": "110 2"}, [], {"inc_honour": "7", "inc_equip": "900 1 1", "inc_gold": 1000}]})"));
  proxy.sweeping(1, 3);
  game.frames(3);
  EXPECT_THAT(witness.sweep.runs, ElementsAre("银两 x50  培养丹x2 元宝x5", "银两 x50 ", "银两 x50  青铜剑x1 功勋x7"));
  EXPECT_EQ(player.role.stone, stone + 5);
  EXPECT_EQ(player.role.gold, gold);
  EXPECT_EQ(player.items.getItemAmountById(110), 2);
  EXPECT_TRUE(player.issue.info.equip.isSet(1)) << "the codex knows the swept type at once, as the next login does";
  EXPECT_EQ(player.heros.getPlayer()->data.exp, 30);
  EXPECT_EQ(player.role.sweeping_stamp, 1'999'999'999);
  EXPECT_EQ(game.network().lastBody("quest.update_daily")["amount"].toInt(), 3);
}

}  // namespace
}  // namespace tripod
