/*
 * Runs the ledger directly on a stored character and compares the fields that it reports for the
 * client. The tests pass their work to report, some of them through charge, and get back either
 * those fields or the number of the error, so success and refusal are compared in the same way.
 * Stored values are read back through role, and a few commands show that the client sees the same
 * state.
 */
#include "realm/ledger.h"

#include "data/hero_rows.h"
#include "data/item_rows.h"
#include "data/tables.h"
#include "model/calendar.h"
#include "support/realm_test.h"

namespace tripod::realm {
namespace {

// The seconds in which one point of stamina grows back.
constexpr Seconds kInterval = 300;

class LedgerTest : public RealmTest {
 protected:
  /// The fields that the work reports, or the `errorno` with which it is refused.
  Json report(const std::function<void(Ledger&, const Character&)>& work) {
    Json fields;
    realm.editCharacter([&](const Character& character) {
      Ledger ledger(character);
      try {
        work(ledger, character);
        fields = ledger.fields();
      } catch (const Refusal& refusal) {
        // Takes back whatever the work wrote before it was refused, so the test goes on from the
        // state before it.
        character.world().store().rollBack();
        fields = static_cast<int>(refusal.error);
      }
    });
    return fields;
  }

  Json charge(const Cost& cost) {
    return report([&](Ledger& ledger, auto&) { ledger.charge(cost); });
  }

  /// As stored: a login would stock the guided lord up again.
  Amount role(const char* field) {
    Amount value = 0;
    realm.editCharacter([&](const Character& character) { value = character.role()[field]; });
    return value;
  }
};

TEST_F(LedgerTest, RewardsAddUpInTheGainFields) {
  const Json fields = report([](Ledger& ledger, auto&) {
    // Six plain numbers come first, then groups of kind, id and amount: "1 12 2" is hero 12 twice,
    // and "7 0 50" is 50 more gold, which makes inc_gold 100 + 50 = 150. New objects are numbered
    // in one sequence across their kinds, here 3 to 8.
    ledger.grant(Reward::parse("100 2 3 4 500 0 1 12 2 2 5 1 3 1 1 4 125 1 10 1 1 5 2 30 6 110 3 7 0 50"));
    ledger.grant(ObjectType::kItem, kFusionPill, 4);
  });
  EXPECT_EQ(fields, Json::parse(R"({"inc_gold": 150, "inc_stone": 2, "inc_honour": 3, "inc_arena_integral": 4,
      "inc_vip_exp": 500, "vip_exp": 500, "vip": 2, "inc_hero": "3 12 1 0,4 12 1 0", "inc_equip": "5 5 1",
      "inc_horse": "6 1 1", "inc_skill": "7 125 1", "inc_mice": "8 1 1", "inc_soldier": "2 30",
      "inc_item": "110 3,113 4"})"))
      << fields.dump();
  EXPECT_EQ(me.call("hero.getList").items().size(), 3U);
  // The twelfth digit is set for hero 12, however many of him were given.
  EXPECT_EQ(me.call("issue.get")["info"]["hero"], "100000000001");
}

TEST_F(LedgerTest, AChargeIsReportedOrRefusedWhole) {
  const Amount gold = role("gold");
  // Several costs pair an affordable part with one that is not, to show that the whole charge
  // fails. The two entries for the same pill must be added up: 2 and 1 make 3, while only 2 are
  // held.
  for (const auto& [cost, error] :
       std::vector<std::pair<Cost, Error>>{{{.gold = gold + 1}, Error::kNoGold},
                                           {{.gold = 1, .stone = 1'000'000}, Error::kNoStone},
                                           {{.gold = 1, .arena_integral = 1}, Error::kNoArenaPoints},
                                           {{.items = {{kAdvancementPill, 2}, {kAdvancementPill, 1}}}, Error::kNoItem},
                                           {{.hay = 1000}, Error::kNoHay},
                                           {{.gold = -5}, Error::kBadParameter}}) {
    EXPECT_EQ(charge(cost), static_cast<int>(error));
  }
  // This needs all the gold and both pills, so it also proves that the refused charges took
  // nothing.
  EXPECT_EQ(charge({.gold = gold, .stone = 10, .items = {{kAdvancementPill, 2}}}),
            (Json{{"dec_gold", gold}, {"dec_stone", 10}, {"dec_item", "114 2"}}));
  EXPECT_EQ(role("gold"), 0);
}

TEST_F(LedgerTest, OnlyAnIdleObjectIsConsumed) {
  const auto consume = [&](Amount id) {
    return report([&](Ledger& ledger, auto&) { ledger.consume(ObjectType::kHero, id); });
  };
  report([](Ledger& ledger, const Character& character) {
    // The three heroes get the ids 3, 4 and 5. The first joins a troop, the second takes a post in
    // the camp, and the third stays idle.
    const auto heroes = ledger.grant(ObjectType::kHero, 12, 3);
    character.addTroop(heroes[0]["id"]);
    character.state("camp").setNumber("fujiang", 2, static_cast<int>(heroes[1]["id"]));
  });
  for (const Amount busy : {1, 3, 4}) EXPECT_EQ(consume(busy), static_cast<int>(Error::kInUse)) << busy;
  EXPECT_EQ(consume(5), (Json{{"dec_hero", "5"}}));
  EXPECT_EQ(consume(5), static_cast<int>(Error::kNotFound));
}

TEST_F(LedgerTest, StaminaGrowsBackFromTheMomentItIsSpent) {
  const Amount full = role("action_point");
  // Time that passes while stamina is full must not count towards the points spent afterwards.
  clock.advance(10 * kInterval);
  EXPECT_EQ(charge({.action_point = 5}), (Json{{"action_point", full - 5}, {"ap_stamp", clock.now()}}));
  // One second short of three intervals gives two points: full - 5 + 2 = full - 3.
  realm.advance(3 * kInterval - 1);
  EXPECT_EQ(role("action_point"), full - 3);
  realm.advance(100 * kInterval);
  EXPECT_EQ(role("action_point"), full);
}

TEST_F(LedgerTest, OnlyTheLastLevelsRewardIsLeftToTheLevelUpPopup) {
  const Amount gold = role("gold");
  Amount skipped = 0;
  Amount shown = 0;
  const Json fields = report([&](Ledger& ledger, const Character& character) {
    const auto& curve = character.world().tables().BasicExp;
    ledger.addTroopExp(curve[1].hero_exp);
    // The first call reaches level 2. This one goes through 3 to 4 and leaves 1 point over, so the
    // reward of level 2, until now the last, joins the skipped ones.
    ledger.addTroopExp(curve[2].hero_exp + curve[3].hero_exp + 1);
    skipped = curve[2].up_reward.gold + curve[3].up_reward.gold;
    shown = curve[4].up_reward.gold;
  });
  EXPECT_EQ(fields["up_level"], 4);
  EXPECT_EQ(fields["inc_gold"], skipped);
  // The last level's gold is paid as well, though inc_gold leaves it out.
  EXPECT_EQ(role("gold"), gold + skipped + shown);
  EXPECT_EQ(me.call("hero.getList").at(0)["exp"], "1");
}

TEST_F(LedgerTest, ANewDayResetsTheDailyCountersOnly) {
  charge({.stone = 10});
  setRole({{"buy_ap", 1}, {"hero_times", 7}});
  EXPECT_EQ(me.call("reward.getInfo")["xiaofei_daily"].toInt(), 10);
  EXPECT_EQ(role("buy_ap"), 1);

  clock.advance(3 * kSecondsPerDay);
  const Json spent = me.call("reward.getInfo");
  EXPECT_EQ(spent["xiaofei_daily"].toInt(), 0);
  EXPECT_EQ(spent["xiaofei"].toInt(), 10);
  EXPECT_EQ(role("buy_ap"), 0);
  EXPECT_EQ(role("hero_times"), 7);
  // Three days have passed, yet the count is 2, so days without a visit are not counted.
  EXPECT_EQ(role("login_days"), 2);
}

}  // namespace
}  // namespace tripod::realm
