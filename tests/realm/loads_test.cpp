/*
 * Checks that a realm starts up with complete data and that its parts agree with each other.
 * Replies are compared with the records the client reads, level and event tables with the rules
 * that use them, and the computer rivals and the veteran with what later play needs. Most tests
 * use the realm of their fixture, while the guide test builds its own from a short table. Time is
 * moved by advancing the realm, not by waiting.
 */
#include "base/asset_loader.h"
#include "data/fields.h"
#include "data/guide_rows.h"
#include "data/tables.h"
#include "model/calendar.h"
#include "model/config.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_troops.h"
#include "realm/call.h"
#include "realm/rivals.h"
#include "support/realm_test.h"

namespace tripod::realm {
namespace {

/// The fields that the client's record knows and the reply leaves out.
template <class ClientRecord>
std::vector<std::string> missingFrom(const Json& reply) {
  std::vector<std::string> missing;
  // A default record written out as Json has a key for each field it writes, so it serves as the
  // list of names to look for.
  const Json known = writeRecord(ClientRecord{});
  for (const auto& field : known.fields()) {
    if (!reply.has(field.first)) missing.push_back(field.first);
  }
  return missing;
}

TEST_F(RealmTest, TheRoleAndTheConfigurationAreComplete) {
  // Taken with send, as the fields of the configuration stand at the top of the answer.
  const Json config = me.send("project1.config.get");
  EXPECT_THAT(missingFrom<Role>(me.call("role.login")), testing::IsEmpty());
  EXPECT_THAT(missingFrom<Config>(config), testing::IsEmpty());
  EXPECT_FALSE(config.has("error"));
  EXPECT_EQ(config["fix_time"], kStart);
  for (const char* byVip : {"map_reset_vip", "twisted_daily_max", "cash_cow_by_vip", "guaguale_times_vip",
                            "horse_train_max", "horse_catch_refresh_by_vip"}) {
    EXPECT_EQ(config[byVip].items().size(), 14U) << byVip;
  }
}

TEST_F(RealmTest, EveryLevelThatAnnouncesATroopOpensOne) {
  realm.editCharacter([](const Character& character) {
    for (const LevelUpNewRow& unlock : character.world().tables().BasicLevelUpNew) {
      if (unlock.name != "troops") continue;
      // The limit is read just before the level is raised, so the rows must come in rising order
      // of level. A troop that opened at an unannounced level in between would make the difference
      // 2 and fail.
      const int before = character.troopLimit();
      character.lord().set("level", unlock.level);
      EXPECT_EQ(character.troopLimit(), before + 1) << unlock.level;
    }
  });
}

TEST_F(RealmTest, EventsFollowTheClock) {
  const auto expectRecruitPrice = [&](Amount price) {
    realm.editCharacter([&](const Character& character) {
      const Json body;
      const Call call(character, body);
      EXPECT_EQ(call.discounted("activity_hero_hire_discount", 100), price);
      EXPECT_TRUE(call.openEvent("activity_fugu").has("require"));
      // An unknown name counts as a closed event and not as an error.
      EXPECT_FALSE(call.isEventOpen("no such event"));
    });
  };
  expectRecruitPrice(100);
  realm.advance(4 * kSecondsPerDay);
  // The discount is open on the fourth day, and 100 becomes 80. Before and long after it the full
  // price holds.
  expectRecruitPrice(80);
  realm.advance(400 * kSecondsPerDay);
  expectRecruitPrice(100);
}

TEST(RealmGuideTest, ResumesAfterTheSavedStepAndEndsWithTheLast) {
  Log log;
  Tables tables(AssetLoader(), log);
  // The rows must be in place before the realm is built on them. The tables are declared first, so
  // they also outlive the realm.
  tables.BasicHelpNav = {{.id = 10}, {.id = 20, .save = 1}, {.id = 30, .save = 1}, {.id = 40}};
  Realm realm({.tables = &tables});
  Visitor me(realm);
  EXPECT_EQ(me.enter("阿斗")["help_nav_step"], "1");
  me.call("help.save", {{"step", "20"}});
  // Step 20 is the second row, so the guide resumes at the third.
  EXPECT_EQ(me.call("role.login")["help_nav_step"], "3");
  me.call("help.save", {{"step", "30"}});
  // Saving an earlier step again must not move the guide back. Row 30 is the last with save set,
  // so the guide is over, which is reported as 127, although row 40 follows.
  me.call("help.save", {{"step", "20"}});
  EXPECT_EQ(me.call("role.login")["help_nav_step"], "127");
}

TEST_F(RealmTest, TheMarqueeGivesEachLineOnce) {
  // The first read skips the lines that are already there, so that the next one can return just
  // the new line.
  const Json index = me.call("float_text.read", {{"index", 0}})["index"];
  realm.editWorld([](World& world) { world.announce("捷报"); });
  const Json news = me.call("float_text.read", {{"index", index}});
  ASSERT_EQ(news["retval"].items().size(), 1U);
  EXPECT_EQ(news["retval"].at(0)["text"], "捷报");
  EXPECT_EQ(me.call("float_text.read", {{"index", news["index"]}})["retval"], Json::list());
}

TEST_F(RealmTest, RivalsRiseInPowerAndFieldFullArmies) {
  realm.editWorld([](World& world) {
    // Starting at 0 makes the first rival need some power too. The comparison is strict, so two
    // equal neighbours fail.
    Amount weaker = 0;
    for (const Character& rival : world.rivals()) {
      EXPECT_GT(rival.role()["power"], weaker) << rival.name();
      weaker = rival.role()["power"];
      EXPECT_EQ(std::ssize(rival.player()->troops.getHeros()), rival.troopLimit()) << rival.name();
    }
    // The one besides the rivals is the player's own character.
    EXPECT_EQ(std::ssize(world.characters()), kRivalCount + 1);
  });
}

TEST_F(VeteranRealmTest, AVeteranHasSomethingOfEverything) {
  EXPECT_EQ(me.call("role.login")["help_nav_step"], "127");
  EXPECT_EQ(me.call("hero.getList").at(0)["level"], "60");
  for (const char* list : {"hero.getList", "troops.getList", "items.getList", "horse.getList", "equip.getList",
                           "skills.getList", "soldier.getList", "map.getInfo"}) {
    EXPECT_GT(me.call(list).items().size(), 5U) << list;
  }
  EXPECT_GT(me.call("mice.getList")["equip"]["role_skill_id3"].toInt(), 0);
  EXPECT_EQ(me.call("camp.getInfo")["level"], "1");
  EXPECT_TRUE(me.call("quest.getInfo")["info"].has("daily_quest"));
  // The exception: no guild information is expected for the veteran.
  EXPECT_FALSE(me.call("guild.getInfo").has("info"));
  EXPECT_EQ(me.call("activity.activity_info")["explore_list"].items().size(), 16U);
}

}  // namespace
}  // namespace tripod::realm
