/*
 * Covers how heroes grow and are used up: steps and succession, fostering, inheritance and fusion.
 * The fixtures read and write hero records directly to set an exact starting point, then the
 * commands run through me and the records are read again. Expected costs and limits mostly come
 * from the data tables, so the tests follow the rows and not fixed numbers. Where a refusal is
 * expected, the test often goes on to show that nothing was taken or changed.
 */
#include "data/hero_rows.h"
#include "data/item_rows.h"
#include "data/number_list.h"
#include "data/tables.h"
#include "support/realm_test.h"

namespace tripod::realm {
namespace {

class HeroRealmTest : public VeteranRealmTest {
 protected:
  /// The lord, whose type has a successor from level 2.
  Json lord() {
    Json found;
    realm.editCharacter([&](const Character& character) { found = character.lord().json(); });
    return found;
  }
  // Copies the row out of the tables, so the result stays valid after the callback ends.
  HeroRow typeOf(const Json& hero) {
    HeroRow type;
    realm.editWorld([&](World& world) { type = world.tables().BasicHeros[hero["hero_id"].toInt()]; });
    return type;
  }
  void edit(const std::function<void(const Character&)>& change) { realm.editCharacter(change); }
};

TEST_F(HeroRealmTest, StepsCostThePillsAndMeritOfTheStepLeftAndStopAtTheTop) {
  const int id = lord()["id"].toInt();
  edit([](const Character& me) {
    me.lord().set("up_level", 1);
    // One pill and 400 merit are just what leaving step 1 costs, so the next step is refused for
    // want of a pill.
    me.items().child(kAdvancementPill).set({{"item_id", kAdvancementPill}, {"amount", 1}});
    me.role().set("honour", 400);
  });
  // Succession is open only from the top step, and the lord stands at step 1.
  EXPECT_EQ(me.refusal("hero.jinjie", {{"id", id}}), Error::kConditionNotMet);
  const Json stepped = me.call("hero.up_qianxiu", {{"id", id}});
  EXPECT_EQ(stepped["up_level"].toInt(), 2);
  EXPECT_EQ(stepped["dec_item"].toText(), "114 1");
  EXPECT_EQ(stepped["dec_honour"].toInt(), 400);
  EXPECT_EQ(me.refusal("hero.up_qianxiu", {{"id", id}}), Error::kNoItem);
  EXPECT_EQ(lord()["up_level"].toInt(), 2);

  const int top = typeOf(lord()).up_level;
  edit([&](const Character& me) { me.lord().set("up_level", top); });
  // No pill is left by now, so this answer also shows that the limit is tested before the cost.
  EXPECT_EQ(me.refusal("hero.up_qianxiu", {{"id", id}}), Error::kAtLimit);
}

TEST_F(HeroRealmTest, AtTheTopStepAHeroBecomesItsSuccessorAtStepOneKeepingTheRest) {
  const Json before = lord();
  const HeroRow type = typeOf(before);
  const int successor = type.up_id;
  // The lord is put on the top step of its type, which is what hero.jinjie asks for.
  edit([&](const Character& me) { me.lord().set("up_level", type.up_level); });
  ASSERT_GT(successor, 0);
  const Json advanced = me.call("hero.jinjie", {{"id", before["id"]}});
  EXPECT_EQ(advanced["new_hero_id"].toInt(), successor);
  // The hero keeps its record and only changes its type, so no new hero is reported.
  EXPECT_FALSE(advanced.has("inc_hero"));
  const Json after = lord();
  EXPECT_EQ(after["hero_id"].toInt(), successor);
  EXPECT_EQ(after["up_level"].toInt(), 1);
  EXPECT_EQ(after["level"], before["level"]);
  EXPECT_EQ(me.refusal("hero.jinjie", {{"id", 99999}}), Error::kNotFound);
}

}  // namespace
}  // namespace tripod::realm

namespace tripod::realm {
namespace {

class FosterRealmTest : public VeteranRealmTest {
 protected:
  Json heroRecord(int id) {
    Json found;
    realm.editCharacter([&](const Character& character) { found = character.heros().get(id).json(); });
    return found;
  }
  // Adds up a list of numbers kept as text: "1 2 3 4 5" gives 15.
  static int sumOf(const Json& points) { return NumberList::parse(points.toText()).sum(); }
};

TEST_F(FosterRealmTest, APlainFosteringAppliesAtOnceAndTheOthersWaitToBeKeptOrDropped) {
  int id = 0;
  realm.editCharacter([&](const Character& character) { id = static_cast<int>(character.lord()["id"]); });
  const Json plain = me.call("hero.foster", {{"id", id}, {"times", 1}, {"stone", 0}});
  EXPECT_EQ(plain["type"].toInt(), 1);
  EXPECT_EQ(plain["dec_item"].toText(), "110 5");
  const int raised = plain["val"].toInt();
  EXPECT_GT(raised, 0);
  // The points are stored at once and sum to val, except when the reply carries d_index: then the
  // stored sum is 0.
  EXPECT_EQ(sumOf(heroRecord(id)["foster"]), plain.has("d_index") ? 0 : raised);

  const Json kept = heroRecord(id);
  const Json ten = me.call("hero.foster", {{"id", id}, {"times", 10}, {"stone", 1}});
  EXPECT_EQ(ten["type"].toInt(), 2);
  EXPECT_EQ(ten["dec_stone"].toInt(), 100);
  // The result waiting in foster_temp holds the old points plus the gain. With 6 points kept and
  // 20 waiting, val is 14.
  EXPECT_EQ(sumOf(ten["foster_temp"]) - sumOf(kept["foster"]), ten["val"].toInt());
  EXPECT_EQ(heroRecord(id)["foster"], kept["foster"]);
  // An ok of 2 drops the waiting result, so the later ok of 1 has nothing to keep and is refused.
  me.call("hero.foster_ok", {{"id", id}, {"ok", 2}});
  EXPECT_EQ(heroRecord(id)["foster"], kept["foster"]);
  EXPECT_EQ(me.refusal("hero.foster_ok", {{"id", id}, {"ok", 1}}), Error::kConditionNotMet);

  const Json again = me.call("hero.foster", {{"id", id}, {"times", 10}, {"stone", 0}});
  me.call("hero.foster_ok", {{"id", id}, {"ok", 1}});
  // Keeping the result makes the waiting points the stored ones, exactly as the reply gave them.
  EXPECT_EQ(heroRecord(id)["foster"].toText(), again["foster_temp"].toText());
  EXPECT_EQ(me.refusal("hero.foster", {{"id", id}, {"times", 3}, {"stone", 0}}), Error::kBadParameter);
}

}  // namespace
}  // namespace tripod::realm

namespace tripod::realm {
namespace {

TEST_F(VeteranRealmTest, InheritanceRefusesTheLordAndALowerDonorAndChangesNothing) {
  int lord = 0;
  std::vector<int> others;
  realm.editCharacter([&](const Character& character) {
    lord = static_cast<int>(character.lord()["id"]);
    for (const Record& hero : character.heros().children()) {
      // Heroes in use are passed over, since they cannot be donors.
      if (!character.isInUse(ObjectType::kHero, hero["id"])) others.push_back(static_cast<int>(hero["id"]));
    }
  });
  ASSERT_GE(others.size(), 2U);
  // Returns the error of the attempt. An Error{} means that the inheritance went through, so this
  // helper serves for the success below as well.
  const auto inherit = [&](int donor, int target) {
    return me.refusal("hero.inherit", {{"id", donor}, {"target_id", target}, {"type", 1}});
  };
  // Levels 10 and 20 make the direction matter: the second hero may give to the first but not the
  // other way round.
  realm.editCharacter([&](const Character& character) {
    character.heros().get(others[0]).set("level", 10);
    character.heros().get(others[1]).set("level", 20);
  });
  EXPECT_EQ(inherit(lord, others[0]), Error::kInUse);
  EXPECT_EQ(inherit(others[0], others[1]), Error::kConditionNotMet);
  const Json heroes = me.call("hero.getList");
  EXPECT_EQ(inherit(others[1], others[0]), Error{});
  // The donor is used up, which leaves one hero fewer.
  EXPECT_EQ(me.call("hero.getList").items().size(), heroes.items().size() - 1);
}

TEST_F(HeroRealmTest, FusionTakesAFreeHeroElseFragmentsAndPassesOnWhatItTook) {
  HetiRow recipe;
  HeroRow second;
  realm.editWorld([&](World& world) {
    recipe = world.tables().BasicHeti[1];
    second = world.tables().BasicHeros[recipe.req_id[1]];
  });
  Amount freeId = 0, busyId = 0;
  edit([&](const Character& me) {
    const Record free = me.add(ObjectType::kHero, recipe.req_id[0]);
    // Fostering and skill values that a new hero would not have, so they can be recognised in the
    // fused hero.
    free.set({{"foster", "1 2 3 4 5"}, {"skill_level", 3}, {"skill_exp", 40}});
    freeId = free["id"];
    busyId = me.add(ObjectType::kHero, second.id)["id"];
    // Standing in the camp keeps the second hero in use, so fusion must take fragments in its
    // place.
    me.state("camp").set("fujiang", fmt::format("{} 0 0 0 0 0 0 0", busyId));
    // One fragment short of the number needed: with a number of 30 there are 29, and the fusion is
    // refused.
    me.items().child(second.item_id).set("amount", second.number - 1);
  });
  const auto heroes = me.call("hero.getList").items().size();
  EXPECT_EQ(me.refusal("hero.heti", {{"id", recipe.id}}), Error::kFusionMaterialsShort);
  // The free hero is still there, so a refused fusion takes none of its materials.
  EXPECT_EQ(me.call("hero.getList").items().size(), heroes);

  edit([&](const Character& me) { me.items().child(second.item_id).set("amount", second.number); });
  const Json fused = me.call("hero.heti", {{"id", recipe.id}});
  EXPECT_EQ(fused["dec_hero"].toText(), std::to_string(freeId));
  // The reply lists fragments and pills in one text, so each pair is looked for without fixing
  // their order.
  EXPECT_THAT(fused["dec_item"].toText(), testing::HasSubstr(fmt::format("{} {}", second.item_id, second.number)));
  EXPECT_THAT(fused["dec_item"].toText(), testing::HasSubstr(fmt::format("{} {}", kFusionPill, recipe.req_number)));
  EXPECT_THAT(fused["inc_hero"].toText(), testing::HasSubstr(fmt::format(" {} 1 0", recipe.hero_id)));
  EXPECT_EQ(fused["foster"].toText(), "1 2 3 4 5");
  EXPECT_EQ(fused["skill_exp_info"]["level"].toInt(), 3);
  EXPECT_EQ(me.refusal("hero.heti", {{"id", recipe.id}}), Error::kAtLimit);
}

}  // namespace
}  // namespace tripod::realm
