/*
 * Exercises the mount commands: talents, training, inheritance, catching, refreshing, release and
 * feeding, and then the view of another character's lineup. Each test first forces a mount or the
 * role into a known state, sends a command and compares the reply with the records or with
 * horse.getList. Two helpers find a mount by id and prepare a pair of unused ones. Commands that
 * use up a mount or a piece of equipment change what later steps can pick, so the preparation is
 * repeated where a test needs a second pair.
 */
#include <algorithm>

#include "data/gear_rows.h"
#include "data/number_list.h"
#include "data/tables.h"
#include "support/realm_test.h"

namespace tripod::realm {
namespace {

using MountCommands = VeteranRealmTest;

constexpr Seconds kHour = 3600;

/// The veteran's mounts by id.
Json mountOf(Visitor& me, int id) {
  // Asks for the list anew at each call. A mount that is gone gives a null value, which is how the
  // tests see that a donor was used up.
  const Json mounts = me.call("horse.getList");
  for (const Json& mount : mounts.items()) {
    if (mount["id"].toInt() == id) return mount;
  }
  return Json();
}

/// Two mounts that no troop rides, the second of a higher level than the first.
std::pair<int, int> spareMounts(Realm& realm) {
  // Takes the first two mounts not in use, so the veteran must have at least two. Their levels are
  // written again on each call, and after one is used up the pair is made of others.
  std::vector<int> spare;
  realm.editCharacter([&](const Character& me) {
    for (const Record& mount : me.horses().children()) {
      if (!me.isInUse(ObjectType::kHorse, mount["id"])) spare.push_back(static_cast<int>(mount["id"]));
    }
    me.horses().get(spare[0]).set("level", 5);
    me.horses().get(spare[1]).set({{"level", 20}, {"exp", 7}, {"genius2", 3}});
  });
  return {spare[0], spare[1]};
}

TEST_F(MountCommands, TalentsOpenInOrderWithoutGapsAndRerollsCountAgainstTheDay) {
  const int id = me.call("horse.getList").at(0)["id"].toInt();
  int most = 0;
  realm.editCharacter([&](const Character& character) {
    const Record mount = character.horses().get(id);
    // Slot 3 is filled while slots 2 and 4 are empty, which makes a gap that opening must fill
    // first.
    mount.set({{"genius2", ""}, {"genius3", 5}, {"genius4", ""}});
    most = character.world().tables().BasicHorse[mount["horse_id"]].genius_max;
  });
  // Slot 2 holds no talent yet, so there is nothing to reroll.
  EXPECT_EQ(me.refusal("horse.resetGenius", {{"id", id}, {"index", 2}, {"stone", 0}}), Error::kNotAllowed);
  // Some types may have room for fewer than two talents, and then nothing can be opened.
  if (most >= 2) {
    const Json opened = me.call("horse.open", {{"id", id}});
    EXPECT_EQ(opened["genius_index"].toInt(), 2);  // the gap before slot 3 is filled first
    EXPECT_GT(opened["genius_id"].toInt(), 0);
  }
  // Ten rerolls use up the day's share. With stone 1 the reroll still goes through, for 20.
  setRole({{"horse_genius_reset", 10}});
  EXPECT_EQ(me.refusal("horse.resetGenius", {{"id", id}, {"index", 3}, {"stone", 0}}), Error::kNoTimesLeft);
  const Json paid = me.call("horse.resetGenius", {{"id", id}, {"index", 3}, {"stone", 1}});
  EXPECT_EQ(paid["genius_index"].toInt(), 3);
  EXPECT_EQ(paid["dec_stone"].toInt(), 20);
  EXPECT_EQ(me.refusal("horse.resetGenius", {{"id", id}, {"index", 5}, {"stone", 1}}), Error::kBadParameter);
}

TEST_F(MountCommands, TrainingChargesByLevelAndStopsAtTheCapAndTheLordsLevel) {
  const int id = me.call("horse.getList").at(0)["id"].toInt();
  realm.editCharacter([&](const Character& character) {
    // At level 10 a training for silver costs 1000.
    character.horses().get(id).set({{"level", 10}, {"exp", 0}, {"train_number", 0}});
  });
  const Json silver = me.call("horse.train", {{"id", id}, {"stone", 0}});
  EXPECT_EQ(silver["dec_gold"].toInt(), 1000);
  EXPECT_EQ(silver["train_number"].toInt(), 1);
  // Level and experience summed to 10 before, so a larger sum shows a gain whether or not the
  // mount rose a level.
  EXPECT_GT(silver["expInfo"]["exp"].toInt() + silver["expInfo"]["level"].toInt(), 10);
  const Json ingots = me.call("horse.train", {{"id", id}, {"stone", 1}});
  EXPECT_EQ(ingots["dec_stone"].toInt(), 10);
  EXPECT_EQ(ingots["expInfo"]["level"].toInt(), 11);  // a training for ingots is worth a level

  realm.editCharacter([&](const Character& character) { character.horses().get(id).set("train_number", 200); });
  EXPECT_EQ(me.refusal("horse.train", {{"id", id}, {"stone", 0}}), Error::kNoTimesLeft);
  realm.editCharacter([&](const Character& character) {
    // The count goes back to 0 so that the daily cap does not refuse first, which leaves the
    // lord's level as the reason.
    character.horses().get(id).set({{"train_number", 0}, {"level", character.level()}});
  });
  EXPECT_EQ(me.refusal("horse.train", {{"id", id}, {"stone", 0}}), Error::kLevelTooLow);
}

TEST_F(MountCommands, InheritanceUsesUpTheSpareDonorAndTakesTalentsOnlyForIngots) {
  const auto [low, high] = spareMounts(realm);
  // The donor here is at level 5 and the target at 20: a lower mount cannot give to a higher one.
  EXPECT_EQ(me.refusal("horse.inherit", {{"id", low}, {"target_id", high}, {"type", 1}}), Error::kNotAllowed);
  const Json levelOnly = me.call("horse.inherit", {{"id", high}, {"target_id", low}, {"type", 1}});
  EXPECT_EQ(levelOnly["level"].toInt(), 20);
  // The target takes over the donor's experience of 7 along with its level, but type 1 leaves the
  // talents behind.
  EXPECT_EQ(levelOnly["expInfo"].toInt(), 7);
  EXPECT_FALSE(levelOnly.has("genius2"));
  EXPECT_EQ(levelOnly["dec_horse"].toText(), std::to_string(high));
  EXPECT_TRUE(mountOf(me, high).isNull());

  // The first donor is gone, so this pair needs another spare mount: the test uses three in all.
  const auto [target, donor] = spareMounts(realm);
  const Json withTalents = me.call("horse.inherit", {{"id", donor}, {"target_id", target}, {"type", 2}});
  EXPECT_EQ(withTalents["genius2"].toInt(), 3);
  EXPECT_EQ(mountOf(me, target)["genius2"].toInt(), 3);
}

TEST_F(MountCommands, AnOfferIsCaughtOnceAndRenewedAtItsHoursWithAStampBeyondTheCatch) {
  const Json first = me.call("horse.getCatchInfo")["info"];
  // An offer is open while its stamp is later than the catch stamp. Catching it makes the two
  // equal, and that is how it counts as caught.
  EXPECT_GT(first["stamp"].toInt64(), first["catch_stamp"].toInt64());
  const Json caught = me.call("horse.catch_horse");
  EXPECT_EQ(NumberList::parse(caught["inc_horse"].toText()).at(2), first["horse_id"].toInt());
  EXPECT_EQ(caught["catch_stamp"].toInt64(), first["stamp"].toInt64());
  EXPECT_EQ(me.refusal("horse.catch_horse"), Error::kAlreadyClaimed);
  EXPECT_EQ(me.call("horse.getCatchInfo")["info"]["stamp"].toInt64(), first["stamp"].toInt64());

  // Within the same second a refresh still makes an offer that is not taken for caught.
  const Json refreshed = me.call("horse.refresh");
  EXPECT_GT(refreshed["stamp"].toInt64(), caught["catch_stamp"].toInt64());
  EXPECT_EQ(refreshed["times"].toInt(), 1);
  EXPECT_EQ(refreshed["dec_stone"].toInt(), 20);
  me.call("horse.catch_horse");

  clock.advance(4 * kHour);  // past 16 o'clock
  const Json renewed = me.call("horse.getCatchInfo")["info"];
  EXPECT_GT(renewed["stamp"].toInt64(), renewed["catch_stamp"].toInt64());
}

TEST_F(MountCommands, TheGuaranteedRefreshBringsATopGradeTypeAndStartsAgain) {
  // With the count at 19 the next refresh is the guaranteed one, and it sets the count back to 0.
  setRole({{"twisted_horse_times", 19}, {"vip", 13}});
  const Json refreshed = me.call("horse.refresh");
  EXPECT_EQ(refreshed["twisted_horse_times"].toInt(), 0);
  realm.editCharacter([&](const Character& character) {
    EXPECT_GE(character.world().tables().BasicHorse[refreshed["horse_id"].toInt()].grade, 4);
  });
  setRole({{"vip", 0}});
  // Five refreshes today are as many as vip 0 allows.
  realm.editCharacter([](const Character& character) { character.today("horse").set("refreshes", 5); });
  EXPECT_EQ(me.refusal("horse.refresh"), Error::kNoTimesLeft);
}

TEST_F(MountCommands, ReleaseAndFeedingTakeOnlyWhatNoTroopUses) {
  const auto [low, high] = spareMounts(realm);
  int ridden = 0;
  int worn = 0;
  std::vector<int> pieces;
  realm.editCharacter([&](const Character& character) {
    for (const Record& mount : character.horses().children()) {
      if (character.isInUse(ObjectType::kHorse, mount["id"])) ridden = static_cast<int>(mount["id"]);
    }
    for (const Record& piece : character.equips().children()) {
      const int id = static_cast<int>(piece["id"]);
      // Sorts the equipment into one piece in use, for the refusal, and up to three unused ones to
      // feed.
      if (character.isInUse(ObjectType::kEquip, id)) {
        worn = id;
      } else if (pieces.size() < 3) {
        pieces.push_back(id);
      }
    }
  });
  // One ridden mount refuses the whole list. The spare one is still there and is released by
  // itself next.
  EXPECT_EQ(me.refusal("horse.free", {{"id_str", idListText({low, ridden})}}), Error::kInUse);
  const Json released = me.call("horse.free", {{"id_str", idListText({low})}});
  EXPECT_GT(released["inc_honour"].toInt(), 0);
  EXPECT_EQ(released["dec_horse"].toText(), std::to_string(low));

  EXPECT_EQ(me.refusal("equip.feed", {{"id", high}, {"equip_id_str", idListText({worn})}}), Error::kInUse);
  const Json fed = me.call("equip.feed", {{"id", high}, {"equip_id_str", idListText(pieces)}});
  EXPECT_EQ(fed["id"].toInt(), high);
  EXPECT_EQ(NumberList::parse(fed["dec_equip"].toText()).size(), pieces.size());
  const Json after = mountOf(me, high);
  EXPECT_EQ(fed["exp"]["level"].toInt(), after["level"].toInt());
  EXPECT_EQ(fed["exp"]["exp"].toInt(), after["exp"].toInt());
  // Level and experience are joined into one number, so that rising a level counts as a gain even
  // when experience starts again: level 21 with 0 gives 2100000, above the 2000007 at the start.
  EXPECT_GT(after["level"].toInt() * 100000 + after["exp"].toInt(), 20 * 100000 + 7);
}

TEST_F(MountCommands, AnyCharactersLineupComesWithHeroesFirstAndItsOwnFigures) {
  // Two fixed characters and the caller itself must all answer in the same form.
  for (const Guid guid : {Guid{1}, Guid{150}, me.login["guid"].toInt64()}) {
    const Json lineup = me.call("friends.look", {{"d_guid", guid}});
    ASSERT_GT(lineup["list"].items().size(), 0U) << guid;
    EXPECT_FALSE(lineup["char_name"].toText().empty());
    for (const Json& entry : lineup["list"].items()) {
      EXPECT_TRUE(entry["hero"].isRecord()) << guid;
      EXPECT_GT(entry["power"].toNumber(), 0);
      EXPECT_EQ(entry["basic_attribute"].items().size(), 5U);
      EXPECT_EQ(entry["relation"].items().size(), 6U);
      EXPECT_GT(entry["hero"]["basic"]["id"].toInt(), 0);
      // A mount is optional in an entry, so its talents are checked only where there is one.
      if (entry["horse"].isRecord()) {
        EXPECT_TRUE(entry["horse"]["genius"].isList());
      }
    }
  }
  EXPECT_EQ(me.refusal("friends.look", {{"d_guid", 999999}}), Error::kNoSuchCharacter);
}

}  // namespace
}  // namespace tripod::realm
