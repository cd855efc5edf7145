#include "proxy/heros_proxy.h"

#include "model/role_heros.h"
#include "model/role_issue.h"
#include "shell/params/choice_params.h"
#include "shell/params/hero_params.h"
#include "shell/window.h"
#include "support/game.h"

namespace tripod {
namespace {

constexpr char kFosterResult[] = "hero_foster_result";
constexpr char kFoster[] = "hero_foster";
constexpr char kHeroList[] = "hero_list";
constexpr char kEvents[] = "activity";

/// Takes the place of a screen, and keeps what the sender hands to it.
template <const char* Name>
class Listener final : public WINDOW {
 public:
  static constexpr auto kName = Name;
  explicit Listener(Client& client) : WINDOW(client, kName, "brisko/loading_ui.json") {}

  WindowParams params;
  std::vector<std::string> heard;

 private:
  void onEnter(const WindowParams& given) override { params = given; }
  void onNotification(const Notification& message) override { heard.emplace_back(message.method()); }
};

class HerosProxyTest : public testing::Test {
 protected:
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
  std::shared_ptr<cHero> hero(int id) const { return game.player().heros.getHeroById(id); }

  template <const char* Name>
  const Listener<Name>& listenAs() {
    game.get<WindowFactory>().add<Listener<Name>>();
    return game.get<Listener<Name>>();
  }

  Game game;
};

TEST_F(HerosProxyTest, FosteringStoresOnlyThePointsSent) {
  reply("hero.foster", {{"id", "50"}, {"foster_temp", "9 0 0 0 0"}}, [](auto& heros) { heros.foster(50, 10, true); });
  EXPECT_EQ(game.network().lastBody("hero.foster")["stone"], Json(1));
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
  reply("hero.jinjie", {{"id", lord->id()}, {"new_hero_id", 900'000'000}}, [](auto& heros) { heros.jinjie(1); });
  EXPECT_EQ(lord->data.up_level, 4);

  reply("hero.jinjie", {{"id", lord->id()}, {"new_hero_id", "30"}}, [](auto& heros) { heros.jinjie(1); });
  EXPECT_EQ(lord->info().id, 30);
  EXPECT_EQ(lord->data.up_level, 1);
  EXPECT_EQ(lord->name(), game.player().role.char_name);
  EXPECT_TRUE(game.player().issue.info.hero.isSet(30));
}

TEST_F(HerosProxyTest, FusionPassesGrowthOnToTheNewHero) {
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

TEST_F(HerosProxyTest, RepliesOpenTheirScreensWithTheHero) {
  const auto& result = listenAs<kFosterResult>();
  reply("hero.foster", {{"id", "50"}, {"type", "1"}, {"index", "0"}, {"val", 3}},
        [](auto& heros) { heros.foster(50, 1, false); });
  const auto outcome = result.params.get<FosterResultParams>();
  EXPECT_EQ(outcome.hero, hero(50));
  EXPECT_EQ(outcome.index, 0);
  EXPECT_EQ(outcome.d_index, std::nullopt);

  const auto& fostering = listenAs<kFoster>();
  reply("hero.foster_ok", {{"id", 50}}, [](auto& heros) { heros.foster_ok(50, HerosProxy::FosterVerdict::kDrop); });
  EXPECT_EQ(fostering.params.get<ChoiceParams<cHero>>().item, hero(50));

  const auto& list = listenAs<kHeroList>();
  reply("hero.jinjie", {{"id", 51}, {"new_hero_id", 30}}, [](auto& heros) { heros.jinjie(51); });
  EXPECT_EQ(list.params.get<HeroListParams>().index, 2);
  EXPECT_EQ(list.params.get<HeroListParams>().hero, hero(51));

  const auto& events = listenAs<kEvents>();
  Json slots = Json::parse(R"([{"hero": "0"}, {"hero": "51"}])").value();
  reply("hero.train", {{"list", slots}}, [](auto& heros) { heros.train(51, 2); });
  EXPECT_EQ(events.params.get<TrainParams>().item_data[2].hero, 51);
}

TEST_F(HerosProxyTest, EveryRecordIsPassedOnEvenAnEmptyOneAndNothingElse) {
  const auto& screen = listenAs<kHeroList>();
  game.open(kHeroList);
  reply("hero.heti", "done", [](auto& heros) { heros.heti(1); });
  reply("hero.up_qianxiu", {{"id", 999}}, [](auto& heros) { heros.up_qianxiu(999); });
  reply("hero.inherit", Json::record(), [](auto& heros) { heros.inherit(51, 50, HerosProxy::InheritPill::kPlain); });
  reply("hero.heti", Json::list(), [](auto& heros) { heros.heti(1); });
  EXPECT_THAT(screen.heard, testing::ElementsAre("up_qianxiu", "inherit", "heti_ok"));
}

}  // namespace
}  // namespace tripod
