/*
 * Plays the camp, the ladder and the rings through a veteran's commands, moving the realm's clock
 * where something needs time. Replies are checked as the client gets them, while `editWorld` and
 * `editCharacter` arrange a state or read one that no reply shows. For daily payments and visits
 * by the crowd, the tests move the clock, call getInfo and only then look at the mail or the
 * standings, and that order matters. Chance decides some fights and visits, so those tests accept
 * either outcome or try a bounded number of times.
 */
#include "data/arena_rows.h"
#include "data/camp_rows.h"
#include "data/tables.h"
#include "model/calendar.h"
#include "realm/mailbox.h"
#include "realm/rivals.h"
#include "support/realm_test.h"

namespace tripod::realm {
namespace {

/// The veteran, with the tables at hand.
class CompetitionRealmTest : public VeteranRealmTest {
 protected:
  // The reference outlives the callback that found it, so it relies on the world keeping its
  // tables in place.
  const Tables& tables() {
    const Tables* tables = nullptr;
    realm.editWorld([&](World& world) { tables = &world.tables(); });
    return *tables;
  }
};

class CampRealmTest : public CompetitionRealmTest {
 protected:
  /// A hero of the player's who stands in no troop.
  int spareHero() {
    // The loop runs on, so the last hero not in use is the one returned, and 0 means there is
    // none. A deputy counts as in use, so a second call after an appointment finds someone else.
    int spare = 0;
    realm.editCharacter([&](const Character& me) {
      for (const Record& hero : me.heros().children()) {
        if (!me.isInUse(ObjectType::kHero, hero["id"])) spare = static_cast<int>(hero["id"]);
      }
    });
    return spare;
  }
  Record camp(const Character& me) { return me.state("camp"); }
};

TEST_F(CampRealmTest, DeputiesTakeOpenSlotsAndNeitherTroopsNorOtherSlots) {
  me.call("camp.getInfo");
  const int hero = spareHero();
  ASSERT_GT(hero, 0);
  // Slot 2 is still closed at this level. Slot 1 is open but empty, so a change there is refused
  // too, as it needs a deputy to replace.
  EXPECT_EQ(me.refusal("camp.add_fujiang", {{"id", hero}, {"index", 2}}), Error::kLevelTooLow);
  EXPECT_EQ(me.refusal("camp.change_fujiang", {{"id", hero}, {"index", 1}}), Error::kConditionNotMet);
  EXPECT_EQ(me.call("camp.add_fujiang", {{"id", hero}, {"index", 1}})["fujiang"].toText(),
            fmt::format("{} 0 0 0 0 0 0 0", hero));
  EXPECT_EQ(me.refusal("camp.add_fujiang", {{"id", hero}, {"index", 1}}), Error::kInUse);

  const int second = spareHero();
  ASSERT_NE(second, hero);
  me.call("camp.change_fujiang", {{"id", second}, {"index", 1}});
  // Slots count from 1, so at(1) is the first of the eight numbers in the text.
  realm.editCharacter([&](const Character& me) { EXPECT_EQ(camp(me).numbers("fujiang").at(1), second); });
  // Hero 1 is refused for being in use already, which is the rule about troops.
  EXPECT_EQ(me.refusal("camp.add_fujiang", {{"id", 1}, {"index", 1}}), Error::kInUse);
}

TEST_F(CampRealmTest, TheBowlPaysWholeMinutesAndRisesUpToTheVipCap) {
  me.call("camp.getInfo");
  // 150 seconds hold two whole minutes, so two minutes' gold is paid and 30 seconds are left over.
  realm.advance(150);
  const Json collected = me.call("camp.jubaopen_get");
  EXPECT_EQ(collected["inc_gold"].toInt64(), 2 * tables().BasicJuBaoPen[0].gold);
  EXPECT_EQ(collected["jbp_gold"].toInt64(), 0);

  // The 30 seconds left from before and these 30 make one more minute. It is paid at the rate of
  // row 0, the level at which it was earned, and the same row gives the price of rising to level
  // 1.
  realm.advance(30);
  const Json raised = me.call("camp.jubaopen_up");
  EXPECT_EQ(raised["jbp_level"].toInt(), 1);
  EXPECT_EQ(raised["jbp_gold"].toInt64(), tables().BasicJuBaoPen[0].gold);
  EXPECT_EQ(raised["dec_stone"].toInt64(), tables().BasicJuBaoPen[0].req_stone);

  setRole({{"stone", 0}});
  EXPECT_EQ(me.refusal("camp.jubaopen_up"), Error::kNoStone);
  // With plenty of stone, the VIP level is the only thing left to refuse the rise.
  setRole({{"stone", 100000}, {"vip", 0}});
  EXPECT_EQ(me.refusal("camp.jubaopen_up"), Error::kVipTooLow);
}

TEST_F(CampRealmTest, TheTowerNeedsTheCampsLevelAndSendsItsMeritOnceADay) {
  me.call("camp.getInfo");
  realm.editCharacter([](const Character& me) { me.state("camp").set("tqt_level", 4); });
  EXPECT_EQ(me.refusal("camp.tongquetai_up"), Error::kLevelTooLow);
  realm.editCharacter([](const Character& me) { me.state("camp").set("level", 30); });
  // The row is that of the level being left: going from 4 to 5 costs the gold of row 4.
  const TongQueTaiRow& row = tables().BasicTongQueTai[4];
  const Json raised = me.call("camp.tongquetai_up");
  EXPECT_EQ(raised["tqt_level"].toInt(), 5);
  EXPECT_EQ(raised["dec_gold"].toInt64(), row.req_gold);

  const auto merits = [this] {
    int count = 0;
    const Json mails = me.call("mail.getList")["list"];
    // The comparison adds 1 for a mail with this title and 0 for another.
    for (const Json& mail : mails.items()) count += mail["title"].toText() == "铜雀台";
    return count;
  };
  // Two calls on the same day must leave a single mail. The count covers the whole mailbox, so the
  // next day brings it to 2.
  me.call("camp.getInfo");
  me.call("camp.getInfo");
  EXPECT_EQ(merits(), 1);
  realm.advance(kSecondsPerDay);
  me.call("camp.getInfo");
  EXPECT_EQ(merits(), 2);
}

class LadderRealmTest : public CompetitionRealmTest {
 protected:
  /// Puts the player on a floor, just below the weakest rival.
  void standBelowTheWeakestRival() {
    me.call("ladder_war.getInfo");
    realm.editWorld([](World& world) {
      const Character rival = world.character(1);
      const int rivalPlace = static_cast<int>(rival.state("ladder_war")["place"]);
      // The thousands of a place tell its floor: a rival at 12003 puts the player at 11010, one
      // floor down, where the rival is among the targets.
      const int below = rivalPlace - 1000 + 7;
      const Record places = world.shared("ladder_war").child("places");
      for (const Character& player : world.players()) {
        // A standing is kept twice, as the guid under the shared place and as the place in the
        // character's state. Both must change together, and the old place is erased first so that
        // the player does not stand on two.
        places.child(player.state("ladder_war")["place"]).erase();
        places.child(below).set("guid", player.guid());
        player.state("ladder_war").set("place", below);
      }
    });
  }
};

TEST_F(LadderRealmTest, ANewcomerTakesAnEmptyPlaceWithoutABattleAndWaitsForTheNext) {
  const Json info = me.call("ladder_war.getInfo");
  EXPECT_EQ(info["ladder_war_now"].toInt(), 1);
  // From floor 1 the player is offered three places on floor 2. One without a name is empty.
  ASSERT_EQ(info["list"].items().size(), 3U);
  EXPECT_EQ(info["list"].at(0)["ladder"].toInt(), 2);
  EXPECT_FALSE(info["list"].at(0)["char_name"].isText());
  EXPECT_EQ(me.refusal("ladder_war.fight", {{"id", 99999}}), Error::kNotFound);

  const Json taken = me.call("ladder_war.fight", {{"id", info["list"].at(0)["id"]}});
  // No result in the reply means that no battle took place, yet taking the place still starts the
  // wait that refuses the next attempt.
  EXPECT_FALSE(taken.has("result"));
  EXPECT_EQ(taken["ladder_war_now"].toInt(), 2);
  EXPECT_EQ(taken["list"].at(0)["ladder"].toInt(), 3);
  EXPECT_EQ(me.refusal("ladder_war.fight", {{"id", taken["list"].at(0)["id"]}}), Error::kCoolingDown);
}

TEST_F(LadderRealmTest, AWonFightSwapsThePlacesReportsToBothAndPaysTheFloorNextDay) {
  standBelowTheWeakestRival();
  const Json info = me.call("ladder_war.getInfo");
  const int floor = info["ladder_war_now"].toInt();
  const Json target = info["list"].at(0);
  // The checks that follow compare this target with rival 1, so the test stops here if someone
  // else is listed first.
  ASSERT_EQ(target["playerguid"].toInt(), 1);
  EXPECT_EQ(target["char_name"].toText(), rivalName(1));

  const Json fought = me.call("ladder_war.fight", {{"id", target["id"]}});
  ASSERT_TRUE(fought.has("result"));
  // A rival shows the face of the hero who leads it, on the ladder and in the fight, never a lord's like the player's.
  const Json sides = fought["result"]["retval"]["baseInfo"];
  realm.editWorld([&](World& world) {
    const Character rival = world.character(1);
    EXPECT_EQ(target["hero_id"].toInt(), rival.headHero());
    EXPECT_NE(rival.headHero(), static_cast<int>(rival.lord()["hero_id"]));
    EXPECT_EQ(sides["def"]["guidInfo"]["icon"].toInt(), rival.icon());
    EXPECT_EQ(sides["att"]["guidInfo"]["icon"].toInt(), world.players().front().icon());
  });
  // The outcome is not forced: a win takes the rival's place one floor up, and a defeat leaves the
  // player where he was.
  const bool won = fought["result"]["retval"]["results"].toInt() != 0;
  EXPECT_EQ(fought["ladder_war_now"].toInt(), won ? floor + 1 : floor);
  const Json reports = me.call("mail.getList")["a_list"];
  ASSERT_EQ(reports.items().size(), 1U);
  EXPECT_EQ(reports.at(0)["mail_type"].toText(), "3");
  realm.editWorld([](World& world) { EXPECT_EQ(reportsOf(world.character(1)).size(), 1); });

  // Nothing can be claimed on the day of the fight. The next day `ladder_war` holds the floor that
  // pays and `ladder_war_get` is 0 until the claim.
  EXPECT_EQ(me.refusal("ladder_war.getReward"), Error::kConditionNotMet);
  realm.advance(kSecondsPerDay);
  const Json nextDay = me.call("ladder_war.getInfo");
  // Read anew instead of reckoned from the fight, since a rival may have come by during the day.
  const int held = nextDay["ladder_war_now"].toInt();
  EXPECT_EQ(nextDay["ladder_war"].toInt(), held);
  EXPECT_EQ(nextDay["ladder_war_get"].toInt(), 0);
  const Json claimed = me.call("ladder_war.getReward");
  EXPECT_EQ(claimed["inc_honour"].toInt64(), tables().BasicLadderReward[held].reward.honour);
  EXPECT_EQ(me.refusal("ladder_war.getReward"), Error::kAlreadyClaimed);
}

TEST_F(LadderRealmTest, ARivalFromBelowComesByWhileThePlayerIsAway) {
  standBelowTheWeakestRival();
  realm.editWorld([](World& world) {
    // The player stands above every rival but the strongest, who holds the top floor alone.
    const Record places = world.shared("ladder_war").child("places");
    for (const Character& player : world.players()) {
      places.child(player.state("ladder_war")["place"]).erase();
      places.child(49001).set("guid", player.guid());
      player.state("ladder_war").set("place", 49001);
    }
  });
  // Up to ten visits two hours apart give a rival the chance to come, and the first report ends
  // the loop.
  for (int visit = 0; visit < 10 && me.call("mail.getList")["a_list"].items().empty(); ++visit) {
    realm.advance(2 * 3600);
    me.call("ladder_war.getInfo");
  }
  const Json reports = me.call("mail.getList")["a_list"];
  ASSERT_FALSE(reports.items().empty());
  const std::string outcome = reports.at(0)["type"].toText();
  EXPECT_TRUE(outcome == "3" || outcome == "4") << outcome;
}

class RingRealmTest : public CompetitionRealmTest {
 protected:
  /// The first ring of the top tier, which the veteran may fight for, as it is listed.
  Json topRing(bool held) {
    const Json rings = me.call("challenge.getInfo")["info"];
    for (const Json& ring : rings.items()) {
      // A guid that is not the crowd's may be the player's own, so a free ring must also have the
      // guid 0.
      if (ring["catalog"].toInt() == 4 && isCrowdGuid(ring["playerguid"].toInt64()) == held &&
          (held || ring["playerguid"].toInt() == 0)) {
        return ring;
      }
    }
    // Null tells the caller that no ring fits. Those who need a free one ask up to five more
    // times.
    return Json();
  }
};

TEST_F(RingRealmTest, ComputersHoldSomeRingsFromBelievableTimes) {
  const Json rings = me.call("challenge.getInfo")["info"];
  ASSERT_EQ(rings.items().size(), 24U);
  int held = 0;
  for (const Json& ring : rings.items()) {
    if (ring["playerguid"].toInt() == 0) continue;
    ++held;
    EXPECT_TRUE(isCrowdGuid(ring["playerguid"].toInt64()));
    // The rings must have been taken within the day before the start: later than kStart less a
    // day, and no later than kStart.
    EXPECT_LE(ring["time"].toInt64(), kStart);
    EXPECT_GT(ring["time"].toInt64(), kStart - kSecondsPerDay);
  }
  EXPECT_GT(held, 0);
  EXPECT_LT(held, 24);
  // The first ring listed belongs to a tier closed to the veteran.
  EXPECT_EQ(me.refusal("challenge.fight", {{"id", rings.at(0)["id"]}}), Error::kNotAllowed);
}

TEST_F(RingRealmTest, AFreeRingIsTakenAtOnceAndAHeldOneIsFoughtFor) {
  Json free = topRing(false);
  for (int tries = 0; free.isNull() && tries < 5; ++tries) free = topRing(false);
  ASSERT_FALSE(free.isNull());
  const Json taken = me.call("challenge.fight", {{"id", free["id"]}});
  // A free ring is taken without a fight, so the reply has no sides, and its time is kStart
  // because the clock has not moved.
  EXPECT_FALSE(taken.has("baseInfo"));
  EXPECT_EQ(taken["time"].toInt64(), kStart);
  EXPECT_EQ(taken["dec_gold"].toInt64(), 10000);
  // The ring is now the player's own and he cannot challenge himself.
  EXPECT_EQ(me.refusal("challenge.fight", {{"id", free["id"]}}), Error::kConditionNotMet);

  const Json held = topRing(true);
  const Json fought = me.call("challenge.fight", {{"id", held["id"]}});
  EXPECT_TRUE(fought.has("baseInfo"));
  EXPECT_TRUE(fought.has("combat"));
  EXPECT_EQ(fought["reward"].toInt64(), 100000);
}

TEST_F(RingRealmTest, ARingHeldTheWholeDayPaysItsGrownPrizeByMail) {
  Json free = topRing(false);
  for (int tries = 0; free.isNull() && tries < 5; ++tries) free = topRing(false);
  ASSERT_FALSE(free.isNull());
  me.call("challenge.fight", {{"id", free["id"]}});
  realm.editWorld([](World& world) {
    // Nobody comes to challenge.
    for (const Record& ring : world.shared("challenge").child("rings").children()) ring.set("attacked", kStart * 2);
  });
  realm.advance(kSecondsPerDay);
  me.call("challenge.getInfo");
  Json mail;
  const Json mails = me.call("mail.getList")["list"];
  for (const Json& each : mails.items()) {
    if (each["title"].toText() == "守擂成功") mail = each;
  }
  ASSERT_FALSE(mail.isNull());
  // The prize starts at 100000 and gains 2000 a total of 144 times over the day, which makes
  // 388000.
  EXPECT_EQ(Reward::parse(mail["reward"].toText()).gold, 100000 + 144 * 2000);
}

TEST_F(RingRealmTest, TheCrowdChallengesAPlayersRingAndEachDefenceCounts) {
  Json free = topRing(false);
  for (int tries = 0; free.isNull() && tries < 5; ++tries) free = topRing(false);
  ASSERT_FALSE(free.isNull());
  me.call("challenge.fight", {{"id", free["id"]}});
  Json ring;
  // Twenty visits half an hour apart cover ten hours. The loop ends early once a defence is
  // counted or the ring has gone to someone else.
  for (int visit = 0; visit < 20; ++visit) {
    realm.advance(1800);
    const Json rings = me.call("challenge.getInfo")["info"];
    for (const Json& each : rings.items()) {
      if (each["id"] == free["id"]) ring = each;
    }
    if (ring["win"].toInt() > 0 || ring["playerguid"].toInt() != me.login["guid"].toInt()) break;
  }
  // Both endings are valid. If nobody came at all, the ring is still the player's with no win, and
  // the test fails.
  if (ring["playerguid"].toInt() == me.login["guid"].toInt()) {
    EXPECT_GT(ring["win"].toInt(), 0);
  } else {
    const Json mails = me.call("mail.getList")["list"];
    // The news of the loss is expected as the last mail in the list.
    EXPECT_EQ(mails.at(mails.items().size() - 1)["title"].toText(), "擂台失守");
  }
}

}  // namespace
}  // namespace tripod::realm
