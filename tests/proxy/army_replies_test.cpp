// What the replies of the start-up, home and army senders do for the player: judged first, and shown wherever the
// player is by then, but for what a screen shows on its own notification, which shows only while that screen is
// current.

#include "common/popups/get_hero.h"
#include "common/popups/one_key.h"
#include "model/role_heros.h"
#include "model/role_horse.h"
#include "model/role_mice.h"
#include "model/role_skills.h"
#include "proxy/equip_proxy.h"
#include "proxy/heros_proxy.h"
#include "proxy/horse_proxy.h"
#include "proxy/items_proxy.h"
#include "proxy/role_proxy.h"
#include "proxy/skills_proxy.h"
#include "support/home.h"

namespace tripod {
namespace {

/// A claim, draw or sale, and what the player sees of its reply.
struct Case {
  std::string command;
  Json retval;
  std::function<void(Client&)> send;
  /// "get_item", "items_list" or nothing.
  std::string popup;
};

class ArmyReplies : public testing::Test {
 protected:
  ArmyReplies() {
    game.enterGame();
    openQuietHome(game);
    game.wait(0.5);
  }

  /// Sends the request from the home screen, far from the screen that asks for it in play.
  void reply(const std::string& command, const Json& retval, const std::function<void(Client&)>& send) {
    game.network().answer(command, retval);
    send(game.client());
    game.wait(0.5);
  }

  /// The names of the messages of these kinds that the senders announce from now on.
  template <typename... Kinds>
  const std::vector<std::string>& hear() {
    (game.client().signals().connect<Kinds>(listening, [this](const Kinds&) { heard.emplace_back(Kinds::kMethod); }),
     ...);
    return heard;
  }

  /// Sends by the OK button of the question, leaves the screen that asked while the reply is on its way, and lets it
  /// come on the home screen.
  void leaveBeforeTheReply(const std::string& command) {
    game.network().hold(command);
    game.wait(0.3);
    game.tap("btn_ok");
    game.wait(0.5);
    openQuietHome(game);
    game.network().release();
    game.wait(0.5);
  }

  Game game;
  Player& player = game.player();
  Scope listening;
  std::vector<std::string> heard;
};

const auto signIn = [](Client& client) { client.get<RoleProxy>().daily(); };
const auto sellFragments = [](Client& client) { client.get<ItemsProxy>().sell_suipian(201, 1); };

TEST_F(ArmyReplies, ARewardShowsOnlyOnceItsReplyHasPassedItsCheckInThePopupOfItsCount) {
  const Json fiveItems = {{"inc_item", "110 1,111 1,112 1,113 1,114 1"}};
  const std::vector<Case> cases = {
      {"activity.daily", {{"inc_gold", 500}}, signIn, ""},
      {"activity.daily", {{"sign_in_day", 4}, {"sign_in_stamp", player.now()}, {"inc_gold", 500}}, signIn, "get_item"},
      {"activity.daily",
       {{"sign_in_day", 5}, {"sign_in_stamp", player.now()}, {"inc_item", fiveItems["inc_item"]}},
       signIn,
       "items_list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command + " " + c.retval.dump());
    const Role before = player.role;
    const int quests = game.network().count("quest.update_daily");
    reply(c.command, c.retval, c.send);
    EXPECT_EQ(game.isVisible("get_item"), c.popup == "get_item");
    EXPECT_EQ(game.isVisible("items_list"), c.popup == "items_list");
    if (c.popup.empty()) {
      EXPECT_EQ(player.role.sign_in_day, before.sign_in_day);
      EXPECT_EQ(player.role.mice_times, before.mice_times);
      EXPECT_EQ(game.network().count("quest.update_daily"), quests);
    }
    if (!c.popup.empty()) game.tap(c.popup + "/btn_close");
    game.wait(0.5);
  }
  EXPECT_EQ(player.role.sign_in_day, 5);
}

// The replies that open a screen, float a text or tell how it went in a box do none of it without their record.
TEST_F(ArmyReplies, AReplyWithoutItsRecordOpensFloatsAndTellsNothing) {
  const int move = player.skills.data.front()->id();
  const int spare = player.horse.getNoEquipList().front()->id();
  const int hero = player.heros.data.back()->id();
  const std::vector<std::tuple<std::string, Json, std::function<void(Client&)>>> cases = {
      {"skills.upgrade", Json(), [&](Client& c) { c.get<SkillsProxy>().upgrade(move, {}, 0); }},
      {"horse.free", Json("freed"), [&](Client& c) { c.get<HorseProxy>().free({spare}); }},
      {"horse.one_train", Json(), [](Client& c) { c.get<HorseProxy>().one_train(HorseProxy::Payment::kSilver); }},
      {"equip.one_enchant", Json("done"), [](Client& c) { c.get<EquipProxy>().one_enchant(); }},
      {"hero.foster", Json(), [&](Client& c) { c.get<HerosProxy>().foster(hero, 1, false); }},
      {"hero.foster_ok", Json("kept"), [&](Client& c) { c.get<HerosProxy>().foster_ok(hero, {}); }},
      {"hero.jinjie", Json(), [&](Client& c) { c.get<HerosProxy>().jinjie(hero); }},
      {"hero.train", Json(7), [&](Client& c) { c.get<HerosProxy>().train(hero, 1); }},
  };
  for (const auto& [command, retval, send] : cases) {
    SCOPED_TRACE(command + " " + retval.dump());
    reply(command, retval, send);
    EXPECT_EQ(game.network().count(command), 1);
    EXPECT_EQ(game.window(), "main");
    EXPECT_FALSE(game.isVisible("float_text"));
    EXPECT_FALSE(game.isVisible("messagebox"));
    EXPECT_FALSE(game.isVisible("get_item"));
  }
  EXPECT_NE(player.horse.getHorseById(spare), nullptr);
}

// Sent by touches from their own screens, answered once the player has gone home.
TEST_F(ArmyReplies, ARequestSentByTouchStillShowsItsOutcomeOnceThePlayerHasGoneHome) {
  const auto sendThenLeave = [this](const std::string& command, const std::vector<std::string>& taps) {
    game.network().hold(command);
    for (const std::string& path : taps) {
      game.tap(path);
      game.wait(0.5);
    }
    EXPECT_EQ(game.network().count(command), 1) << command;
    openQuietHome(game);
    game.network().release();
    game.wait(0.5);
  };

  game.open("zhaoshi_list");
  sendThenLeave("skills.upgrade", {"btn_enchant", "cb_S", "btn_ok"});
  EXPECT_EQ(game.text("float_text"), "强化成功！");

  // The slot page shows a draw's gains only while it is current; gone home, the player finds the stratagem owned.
  game.open("mice_list");
  const auto owned = player.mice.data.size();
  sendThenLeave("mice.open_mice", {"btn_btn_open"});
  EXPECT_EQ(game.window(), "main");
  EXPECT_FALSE(game.isVisible("get_item"));
  EXPECT_FALSE(game.isVisible("items_list"));
  EXPECT_EQ(player.mice.data.size(), owned + 1);

  game.open("horse");
  const auto released = player.horse.getNoEquipList().size();
  sendThenLeave("horse.free", {"btn_free", "pnl_item/cb_selected", "btn_ok", "messagebox/btn_ok"});
  EXPECT_EQ(game.window(), "horse");
  EXPECT_EQ(player.horse.getNoEquipList().size(), released - 1);
  EXPECT_TRUE(game.isVisible("get_item/pnl_item_1"));
}

// The bag shows what it opens, takes or sells, the hero list what fragments recruit or sell for, the stable floats the
// catch and the inheritance screen tells of its success: answered on the home screen, each reply only changes the
// player.
TEST_F(ArmyReplies, WhatTheBagAndTheStableShowOfAReplyIsNotShownElsewhere) {
  const auto spares = player.horse.getNoEquipList();
  ASSERT_GE(spares.size(), 2U);
  const int target = spares[0]->id(), donor = spares[1]->id();
  const Amount silver = player.role.gold;
  const int catches = player.role.horse_catch_times;
  const std::vector<std::tuple<std::string, Json, std::function<void(Client&)>>> cases = {
      {"items.open_hezi", {{"inc_gold", 100}}, [](Client& c) { c.get<ItemsProxy>().open_hezi(158); }},
      {"items.open_libao", {{"inc_gold", 100}}, [](Client& c) { c.get<ItemsProxy>().open_libao(135); }},
      {"items.use_danyao", {{"action_point", 55}}, [](Client& c) { c.get<ItemsProxy>().use_danyao(107); }},
      {"items.sell", {{"inc_gold", 100}}, [](Client& c) { c.get<ItemsProxy>().sell(107, 1); }},
      {"items.sell_suipian", {{"inc_gold", 100}}, sellFragments},
      {"items.use_suipian", {{"inc_hero", "9001 44 1 0"}}, [](Client& c) { c.get<ItemsProxy>().use_suipian(201); }},
      {"horse.catch_horse", {{"catch_stamp", 5}}, [](Client& c) { c.get<HorseProxy>().catch_horse(); }},
      {"horse.inherit",
       {{"target_id", target}, {"level", 9}, {"id", donor}},
       [&](Client& c) { c.get<HorseProxy>().inherit(donor, target, 1); }},
  };
  for (const auto& [command, retval, send] : cases) {
    SCOPED_TRACE(command);
    reply(command, retval, send);
    EXPECT_EQ(game.window(), "main");
    EXPECT_FALSE(game.isVisible("float_text"));
    EXPECT_FALSE(game.isVisible("messagebox"));
    EXPECT_FALSE(game.isVisible("get_item"));
    EXPECT_FALSE(game.get<ccGetHero>().display());
  }
  EXPECT_EQ(player.role.gold, silver + 400);
  EXPECT_NE(player.heros.getHeroById(9001), nullptr);
  EXPECT_EQ(player.role.action_point, 55);
  EXPECT_EQ(player.role.horse_catch_times, catches + 1);
  EXPECT_EQ(player.horse.getHorseById(target)->level(), 9);
  EXPECT_EQ(player.horse.getHorseById(donor), nullptr);
}

TEST_F(ArmyReplies, FragmentRepliesThatAreNoRecordAnnounceNothing) {
  const auto& messages = hear<FragmentsUsed, FragmentsSold>();
  reply("items.use_suipian", Json("done"), [](Client& client) { client.get<ItemsProxy>().use_suipian(201); });
  reply("items.sell_suipian", Json::list(), sellFragments);
  EXPECT_THAT(messages, testing::IsEmpty());
  reply("items.use_suipian", Json::record(), [](Client& client) { client.get<ItemsProxy>().use_suipian(201); });
  EXPECT_THAT(messages, testing::SizeIs(1));
}

TEST_F(ArmyReplies, WhatTheReplyDoesHappensOnTheScreenThePlayerHasGoneTo) {
  const auto& move = player.skills.data.front();
  reply("skills.upgrade", {{"id", move->id()}, {"exp", Json{{"level", move->level() + 1}, {"exp", 0}}}},
        [&](Client& client) { client.get<SkillsProxy>().upgrade(move->id(), {}, 0); });
  EXPECT_EQ(game.text("float_text"), "强化成功！");
  EXPECT_EQ(game.window(), "main");

  const int released = player.horse.getNoEquipList().front()->id();
  reply("horse.free", {{"dec_horse", std::to_string(released)}, {"inc_honour", 30}},
        [&](Client& client) { client.get<HorseProxy>().free({released}); });
  EXPECT_EQ(game.window(), "horse");
  EXPECT_EQ(player.horse.getHorseById(released), nullptr);
  EXPECT_TRUE(game.isVisible("get_item/pnl_item_1"));
  EXPECT_FALSE(game.isVisible("get_item/pnl_item_2"));
  game.tap("get_item/btn_close");
  game.wait(0.5);

  game.open("equipment_list");
  game.network().answer("equip.one_enchant", {{"dec_gold", "500"}, {"add_times", "3"}});
  game.tap("btn_enchant_1key");
  leaveBeforeTheReply("equip.one_enchant");
  EXPECT_EQ(game.window(), "main");
  EXPECT_EQ(awaitMessage(game), "强化成功，消耗银两500");

  game.open("horse");
  game.network().answer("horse.one_train", {{"dec_gold", 0}, {"dec_stone", "20"}});
  askTrainAllMounts(game.client());
  leaveBeforeTheReply("horse.one_train");
  EXPECT_EQ(awaitMessage(game), "训练成功，消耗元宝20");
}

}  // namespace
}  // namespace tripod
