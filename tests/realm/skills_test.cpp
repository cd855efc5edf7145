/*
 * Checks how moves and stratagems grow by consuming others, and which of them may not be consumed.
 * Both tests first read what the veteran owns and what is in use, then use `idsOf` to pick the
 * free records as targets and food. Refusals come before the successful calls, so the ids picked
 * at the start still exist when the growth is tested.
 */
#include <algorithm>

#include "data/number_list.h"
#include "support/realm_test.h"

namespace tripod::realm {
namespace {

using MoveAndStratagemCommands = VeteranRealmTest;

/// The ids of the listed records, and those of them that `worn` does not hold.
std::vector<int> idsOf(const Json& list, const std::vector<int>& worn = {}) {
  std::vector<int> ids;
  for (const Json& record : list.items()) {
    const int id = record["id"].toInt();
    // Keeps the order of the list, so the same reply gives the same picks. With the default empty
    // `worn` every id passes.
    if (std::ranges::count(worn, id) == 0) ids.push_back(id);
  }
  return ids;
}

TEST_F(MoveAndStratagemCommands, AMoveGrowsOnlyOnFreeMovesAndARefusalChangesNothing) {
  // Kept for comparison after the four refusals, which must leave the list exactly as it was.
  const Json before = me.call("skills.getList");
  std::vector<int> worn;
  const Json troops = me.call("troops.getList");
  for (const Json& troop : troops.items()) {
    worn.push_back(troop["skill1"].toInt());
    worn.push_back(troop["skill2"].toInt());
  }
  const std::vector<int> free = idsOf(before, worn);
  ASSERT_GE(free.size(), 3U);
  const auto upgrade = [&](int target, const std::vector<int>& food) {
    return Json{{"id", target}, {"skill_id_str", idListText(food)}};
  };
  // One worn move spoils the whole request: `free[1]` would be valid food, yet it must not be
  // consumed either.
  EXPECT_EQ(me.refusal("skills.upgrade", upgrade(free[0], {free[1], worn[0]})), Error::kInUse);
  // A move cannot be its own food.
  EXPECT_EQ(me.refusal("skills.upgrade", upgrade(free[0], {free[0]})), Error::kNotAllowed);
  EXPECT_EQ(me.refusal("skills.upgrade", upgrade(free[0], {})), Error::kBadParameter);
  EXPECT_EQ(me.refusal("skills.upgrade", upgrade(free[0], {999999})), Error::kNotFound);
  EXPECT_EQ(me.call("skills.getList"), before);

  const Json grown = me.call("skills.upgrade", upgrade(free[0], {free[1], free[2]}));
  EXPECT_EQ(grown["id"].toInt(), free[0]);
  // `dec_skill` lists the consumed moves, one number for each of the two.
  EXPECT_EQ(NumberList::parse(grown["dec_skill"].toText()).size(), 2U);
  EXPECT_GT(grown["exp"]["exp"].toInt(), 0);

  const Json hero = me.call("hero.getList").at(1);
  // Id 0 together with a `hero_id` feeds the hero's own move instead of one from the list. The
  // hero was read beforehand, so its `skill_exp` is the value to exceed.
  const Json innate =
      me.call("skills.upgrade", {{"id", 0}, {"hero_id", hero["id"]}, {"skill_id_str", idListText({free[3]})}});
  EXPECT_EQ(innate["hero_id"].toInt(), hero["id"].toInt());
  EXPECT_GT(innate["exp"]["exp"].toInt(), hero["skill_exp"].toInt());
}

TEST_F(MoveAndStratagemCommands, StratagemsKeepOneOfEachTypeInTheSlotsAndFeedOnlyFromOutside) {
  const Json owned = me.call("mice.getList");
  const Json& slots = owned["equip"];
  // The vector counts from 0 but the command's `index` from 1, so `slotted[0]` is in slot 1 and
  // `slotted[1]` in slot 2.
  const std::vector<int> slotted = {slots["role_skill_id1"].toInt(), slots["role_skill_id2"].toInt(),
                                    slots["role_skill_id3"].toInt()};
  const Json drawn = me.call("mice.open_mice", {{"type", 2}});
  EXPECT_EQ(NumberList::parse(drawn["inc_mice"].toText()).size(), 30U);  // ten records of three fields
  // The second opening, of type 1, must raise the counter by exactly one over the value in the
  // first reply.
  EXPECT_EQ(me.call("mice.open_mice", {{"type", 1}})["mice_times"].toInt(), drawn["mice_times"].toInt() + 1);

  // The list is read again after the two openings, so that it holds what they brought.
  const std::vector<int> free = idsOf(me.call("mice.getList")["list"], slotted);
  // This stratagem already sits in slot 2, so it cannot be put in slot 1 as well.
  EXPECT_EQ(me.refusal("mice.change", {{"id", slotted[1]}, {"index", 1}}), Error::kInUse);
  EXPECT_EQ(me.refusal("mice.change", {{"id", free[0]}, {"index", 4}}), Error::kBadParameter);
  EXPECT_EQ(me.refusal("mice.upgrade", {{"id", free[0]}, {"skill_id_str", idListText({slotted[0]})}}), Error::kInUse);
  // Putting a stratagem into the slot it already holds is accepted, unlike the move from slot 2
  // above.
  const Json placed = me.call("mice.change", {{"id", slotted[0]}, {"index", 1}});
  EXPECT_EQ(placed["index"].toInt(), 1);
  // Being slotted bars a stratagem from being food, not from being the target.
  const Json grown = me.call("mice.upgrade", {{"id", slotted[0]}, {"skill_id_str", idListText({free[0], free[1]})}});
  EXPECT_EQ(grown["id"].toInt(), slotted[0]);
  EXPECT_GT(grown["exp"]["exp"].toInt(), 0);
}

}  // namespace
}  // namespace tripod::realm
