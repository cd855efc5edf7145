#include "proxy/equip_proxy.h"

#include <fmt/core.h>

#include "model/role_horse.h"
#include "support/armoury.h"

namespace tripod {
namespace {

class EquipProxyTest : public testing::Test {
 protected:
  Game game;
  std::vector<int> ids = enterWithPieces(game, {kBronzeSword, kTrident, kDamagedGlaive});
  EquipProxy& proxy = game.get<EquipProxy>();
  RoleEquip& owned = game.player().equip;
};

TEST_F(EquipProxyTest, ADroppedEnhancementDoesNotChangeWhatTheDailyQuestIsTold) {
  game.network().answer("equip.enchant",
                        {{"id", std::to_string(ids[0])}, {"level", "4"}, {"equip_enchant_times", "31"}});
  proxy.enchant(ids[0], 10);
  proxy.enchant(ids[1], 1);
  game.frames(2);
  EXPECT_EQ(game.network().count("equip.enchant"), 1);
  EXPECT_EQ(owned.find(ids[0])->level(), 4);
  EXPECT_EQ(game.player().role.equip_enchant_times, 31);
  EXPECT_EQ(game.network().lastBody("quest.update_daily")["catalog"].toInt(), 3);
  EXPECT_EQ(game.network().lastBody("quest.update_daily")["amount"].toInt(), 10);
}

TEST_F(EquipProxyTest, TheOneKeyEnhancementAsksFirstAndSaysHowItWent) {
  game.open("equipment_list");
  game.tap("btn_enchant_1key");
  game.wait(0.3);
  game.tap("btn_cancel");
  EXPECT_EQ(game.network().count("equip.one_enchant"), 0);

  const std::pair<Json, std::string> outcomes[] = {
      {{{"dec_gold", "500"}, {"add_times", "3"}}, "强化成功，消耗银两500"},
      {{{"dec_gold", 0}, {"isEnchant", 1}, {"add_times", -4}}, "主公，银两不足了！"},
      {{{"dec_gold", "0"}, {"list", "none"}}, "主公，没有需要强化的装备！"},
      {{{"add_times", 2}}, ""}};
  for (const auto& [reply, message] : outcomes) {
    game.network().answer("equip.one_enchant", reply);
    game.tap("btn_enchant_1key");
    game.wait(0.3);
    game.tap("btn_ok");
    game.wait(0.3);
    EXPECT_EQ(game.isVisible("messagebox") ? game.closeMessage() : "", message);
  }
  EXPECT_EQ(game.player().role.equip_enchant_times, 5);
  EXPECT_EQ(owned.data.size(), ids.size());
}

TEST_F(EquipProxyTest, RepliesThatNameUnknownThingsChangeNothing) {
  const Json before = owned.toJson();
  for (const Json& reply : {Json{{"id", ids[2]}, {"equip_id", 9999}}, Json{{"id", -5}, {"equip_id", 1}, {"level", 9}},
                            Json{{"dec_equip", "0,x,99999"}}, Json::list()}) {
    for (const char* command : {"equip.repair", "equip.enchant", "equip.sell"}) game.network().answer(command, reply);
    proxy.repair(ids[2]);
    game.frames(2);
    proxy.enchant(ids[2], 1);
    game.frames(2);
    proxy.sell({ids[2]}, [](Amount) {});
    game.frames(2);
    EXPECT_EQ(owned.toJson(), before) << reply.dump();
  }
}

TEST_F(EquipProxyTest, FeedingConsumesThePiecesAndRaisesTheMount) {
  const auto mount = game.player().horse.data.front();
  game.network().answer("equip.feed", {{"id", mount->id()},
                                       {"dec_equip", fmt::format("{},{}", ids[0], ids[2])},
                                       {"exp", Json{{"level", "44"}, {"exp", "17"}}}});
  proxy.feed(mount->id(), {ids[0], ids[2]});
  game.frames(2);
  EXPECT_EQ(game.network().lastBody("equip.feed")["equip_id_str"].toText(), fmt::format("{} {} ", ids[0], ids[2]));
  ASSERT_EQ(owned.data.size(), 1U);
  EXPECT_EQ(owned.data.front()->id(), ids[1]);
  EXPECT_EQ(mount->level(), 44);
  EXPECT_EQ(mount->data.exp, 17);
}

TEST_F(EquipProxyTest, RepliesThatComeAfterThePlayerHasLeftStillTakeEffect) {
  game.open("equipment_list");
  game.network().answer("equip.one_enchant", {{"dec_gold", "20"}, {"add_times", "2"}});
  game.network().hold("equip.one_enchant");
  game.tap("btn_enchant_1key");
  game.wait(0.3);
  game.tap("btn_ok");
  game.open(kHomeWindow);
  game.network().release();
  game.wait(0.3);
  EXPECT_EQ(game.isVisible("messagebox") ? game.closeMessage() : "", "强化成功，消耗银两20");
  EXPECT_EQ(game.network().lastBody("quest.update_daily")["amount"].toInt(), 2);

  const int level = owned.find(ids[2])->level();
  game.network().answer("equip.repair", {{"id", ids[2]}, {"equip_id", kTrident}});
  game.network().hold("equip.repair");
  proxy.repair(ids[2]);
  game.open(kHomeWindow);
  game.network().release();
  game.frames(2);
  EXPECT_EQ(owned.find(ids[2])->info().id, kTrident);
  EXPECT_EQ(owned.find(ids[2])->level(), level);
}

}  // namespace
}  // namespace tripod
