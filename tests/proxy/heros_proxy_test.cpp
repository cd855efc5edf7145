/*
 * Feeds prepared replies to the hero requests and checks what they change in the player's heroes,
 * which screen they open and which messages they announce. reply() sets the answer, sends through
 * HerosProxy and runs two frames for it to take effect. Opened replaces real screens with plain
 * ones that keep their parameters, so that a test can read what a reply passed on. Many replies
 * give numbers as strings, which have to be read like numbers.
 */
#include "proxy/heros_proxy.h"

#include "model/role_activity.h"
#include "model/role_heros.h"
#include "model/role_issue.h"
#include "shell/params/hero_params.h"
#include "shell/window.h"
#include "support/game.h"

namespace tripod {
namespace {

// Named arrays because a string literal cannot be a template argument, and Opened takes its name
// as one.
inline constexpr char kFosterResult[] = "hero_foster_result";
inline constexpr char kFostering[] = "hero_foster";
inline constexpr char kHeroList[] = "hero_list";
inline constexpr char kActivity[] = "activity";

/// Takes a screen's place, and keeps what it was last opened with.
template <const char* Name, typename Params>
class Opened final : public WINDOW {
 public:
  static constexpr auto kName = Name;
  explicit Opened(Client& client) : WINDOW(client, kName, "brisko/parts/backdrop.json") {}

  Params params;

 private:
  // Runs at each opening and overwrites params, so a reference to the window shows the latest
  // ones.
  void onEnter(const WindowParams& given) override { params = given.get<Params>(); }
};

class HerosProxyTest : public testing::Test {
 protected:
  // Heroes 50 and 51 start out alike, at level 9 with foster points 1 to 5, so any difference
  // later comes from a reply.
  HerosProxyTest() : game(Lord::kNewcomer) {
    game.enterGame();
    for (const int id : {50, 51})
      game.player().heros.add({.id = id, .hero_id = 5, .level = 9, .foster = {1, 2, 3, 4, 5}});
  }

  void reply(const std::string& command, const Json& retval, const std::function<void(HerosProxy&)>& send) {
    game.network().answer(command, retval);
    send(game.get<HerosProxy>());
    game.frames(2);
  }
  // Null once the hero is gone, which the tests use to check removal.
  std::shared_ptr<cHero> hero(int id) const { return game.player().heros.getHeroById(id); }

  /// The names of the messages of these kinds that the sender announces from now on.
  template <typename... Kinds>
  const std::vector<std::string>& hear() {
    (game.client().signals().connect<Kinds>(listening, [this](const Kinds&) { heard.emplace_back(Kinds::kMethod); }),
     ...);
    return heard;
  }

  Game game;
  // Declared after game, so the connections end before the game they belong to.
  Scope listening;
  std::vector<std::string> heard;
};

TEST_F(HerosProxyTest, FosteringStoresOnlyThePointsSent) {
  reply("hero.foster", {{"id", "50"}, {"foster_temp", "9 0 0 0 0"}}, [](auto& heros) { heros.foster(50, 10, true); });
  // The flag true travels as the number 1.
  EXPECT_EQ(game.network().lastBody("hero.foster")["stone"], Json(1));
  // The first reply carries only the trial points, so the kept ones stay until foster_ok brings
  // new ones.
  EXPECT_EQ(hero(50)->data.foster.text(), "1 2 3 4 5");
  EXPECT_EQ(hero(50)->data.foster_temp.text(), "9 0 0 0 0");

  reply("hero.foster_ok", {{"id", 50}, {"foster", "10 2 3 4 5"}},
        [](auto& heros) { heros.foster_ok(50, HerosProxy::FosterVerdict::kKeep); });
  EXPECT_EQ(hero(50)->foster(Stat::kHp), 10);
}

TEST_F(HerosProxyTest, InheritanceResetsOrConsumesTheDonor) {
  const auto inherit = [this](HerosProxy::InheritPill pill) {
    reply("hero.inherit",
          {{"target_id", "50"}, {"level", "20"}, {"exp", 7}, {"dec_id", "51"}, {"type", static_cast<int>(pill)}},
          [pill](auto& heros) { heros.inherit(51, 50, pill); });
  };
  // This pill has to go first: it leaves the donor at level 1 without foster points, while the
  // plain one removes him and would leave nobody to inherit from. Both replies name 51 in dec_id,
  // so the type alone decides.
  inherit(HerosProxy::InheritPill::kSecret);
  EXPECT_EQ(hero(50)->level(), 20);
  EXPECT_EQ(hero(51)->level(), 1);
  EXPECT_EQ(hero(51)->data.foster.text(), "0 0 0 0 0");
  inherit(HerosProxy::InheritPill::kPlain);
  EXPECT_EQ(hero(51), nullptr);
}

TEST_F(HerosProxyTest, TheLordAdvancesUnderHisOwnNameButOnlyToAKnownType) {
  const auto lord = game.player().heros.getPlayer();
  reply("hero.up_qianxiu", {{"id", lord->id()}, {"up_level", "4"}}, [](auto& heros) { heros.up_qianxiu(1); });
  // No hero has this type, so the reply must change nothing; a real advance would have set
  // up_level back from 4 to 1, as the next one does.
  reply("hero.jinjie", {{"id", lord->id()}, {"new_hero_id", 900'000'000}}, [](auto& heros) { heros.jinjie(1); });
  EXPECT_EQ(lord->data.up_level, 4);

  reply("hero.jinjie", {{"id", lord->id()}, {"new_hero_id", "30"}}, [](auto& heros) { heros.jinjie(1); });
  EXPECT_EQ(lord->info().id, 30);
  EXPECT_EQ(lord->data.up_level, 1);
  EXPECT_EQ(lord->name(), game.player().role.char_name);
  // The new type is also entered in the player's collection.
  EXPECT_TRUE(game.player().issue.info.hero.isSet(30));
}

TEST_F(HerosProxyTest, FusionPassesGrowthOnToTheNewHero) {
  // The new hero's id is the first number of inc_hero, 60. His growth comes in separate fields:
  // the fifth foster value, 10, is read back as kInt, and the skill level is 3.
  reply("hero.heti",
        {{"dec_hero", "50,51"},
         {"inc_hero", "60 30 9 0"},
         {"foster", "2 4 6 8 10"},
         {"skill_exp_info", {{"level", "3"}, {"exp", 40}}}},
        [](auto& heros) { heros.heti(1); });
  EXPECT_EQ(hero(50), nullptr);
  EXPECT_EQ(hero(51), nullptr);
  EXPECT_EQ(hero(60)->foster(Stat::kInt), 10);
  EXPECT_EQ(hero(60)->data.skill_level, 3);
}

// The asking screens are not there: the replies open their next screens from the home screen.
TEST_F(HerosProxyTest, RepliesOpenTheirNextScreenWithTheirHeroWhereverThePlayerIs) {
  auto& windows = game.get<WindowFactory>();
  windows.add<Opened<kFosterResult, FosterResultParams>>();
  windows.add<Opened<kFostering, FosteredParams>>();
  windows.add<Opened<kHeroList, HeroListParams>>();
  windows.add<Opened<kActivity, BackParams>>();

  reply("hero.foster", {{"id", "50"}, {"type", "1"}, {"index", "0"}, {"val", 3}},
        [](auto& heros) { heros.foster(50, 1, false); });
  EXPECT_EQ(game.window(), kFosterResult);
  const FosterResultParams& outcome = game.get<Opened<kFosterResult, FosterResultParams>>().params;
  EXPECT_EQ(outcome.hero, hero(50));
  EXPECT_EQ(outcome.index, 0);
  // A field the reply leaves out stays unset, which keeps it apart from the valid index 0 above.
  EXPECT_EQ(outcome.d_index, std::nullopt);

  reply("hero.foster_ok", {{"id", 50}}, [](auto& heros) { heros.foster_ok(50, HerosProxy::FosterVerdict::kDrop); });
  EXPECT_EQ(game.window(), kFostering);
  // The inner parentheses keep the macro from splitting its argument at the comma between the
  // template arguments.
  EXPECT_EQ((game.get<Opened<kFostering, FosteredParams>>().params.hero), hero(50));

  const auto& list = game.get<Opened<kHeroList, HeroListParams>>();
  reply("hero.jinjie", {{"id", 51}, {"new_hero_id", 30}}, [](auto& heros) { heros.jinjie(51); });
  EXPECT_EQ(game.window(), kHeroList);
  EXPECT_EQ(list.params.index, 2);
  EXPECT_EQ(list.params.hero, hero(51));
  // Leaves the list, so that the next check proves the reply opened it again.
  game.open("main");
  reply("hero.jinjie", {{"id", 999}, {"new_hero_id", 30}}, [](auto& heros) { heros.jinjie(999); });
  EXPECT_EQ(game.window(), kHeroList);
  // An unknown hero still opens the list, but with no hero, and the one from the opening before is
  // not kept.
  EXPECT_EQ(list.params.hero, nullptr);

  Json slots = Json::parse(R"([{"hero": "0"}, {"hero": "51"}])").value();
  reply("hero.train", {{"list", slots}}, [](auto& heros) { heros.train(51, 2); });
  EXPECT_EQ(game.window(), kActivity);
  // Slots are counted from 1: the second element of the list is found under 2.
  EXPECT_EQ(game.player().activity.data.train_info[2].hero, 51);
  reply("hero.train", {{"index", 2}}, [](auto& heros) { heros.train(50, 1); });
  // A reply without a list leaves no training slots, not the earlier ones.
  EXPECT_TRUE(game.player().activity.data.train_info.empty());
}

TEST_F(HerosProxyTest, EveryRecordIsPassedOnEvenAnEmptyOneAndNothingElse) {
  const auto& messages = hear<HeroSteppedUp, HeroInherited, HeroFused>();
  reply("hero.heti", "done", [](auto& heros) { heros.heti(1); });
  reply("hero.up_qianxiu", {{"id", 999}}, [](auto& heros) { heros.up_qianxiu(999); });
  reply("hero.inherit", Json::record(), [](auto& heros) { heros.inherit(51, 50, HerosProxy::InheritPill::kPlain); });
  reply("hero.heti", Json::list(), [](auto& heros) { heros.heti(1); });
  // The order shows which replies counted: heti_ok comes last, so it belongs to the empty list and
  // not to the string "done". The unknown hero 999 and the empty record are announced as well.
  EXPECT_THAT(messages, testing::ElementsAre("up_qianxiu", "inherit", "heti_ok"));
}

}  // namespace
}  // namespace tripod
