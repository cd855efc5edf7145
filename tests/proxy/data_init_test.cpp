/*
 * Checks which commands DataInit sends to load the player's data, in what order, and what the
 * player's records hold when replies are malformed or refused. A veteran's game is entered first,
 * so records are already filled when a test calls init() again. loadsSent() compares the network's
 * request log before and after the call and keeps the commands named in kLoads.
 */
#include "proxy/data_init.h"

#include "model/config.h"
#include "model/role_activity.h"
#include "model/role_camp.h"
#include "model/role_equip.h"
#include "model/role_heros.h"
#include "model/role_horse.h"
#include "model/role_issue.h"
#include "model/role_items.h"
#include "model/role_juntuan.h"
#include "model/role_maps.h"
#include "model/role_mice.h"
#include "model/role_quest.h"
#include "model/role_reward.h"
#include "model/role_skills.h"
#include "model/role_soldier.h"
#include "model/role_troops.h"
#include "support/game.h"

namespace tripod {
namespace {

// The order matters: the tests compare it with the sequence sent, and the second one counts
// positions in it.
constexpr std::array kLoads{"config.get",      "camp.getInfo",           "hero.getList",  "troops.getList",
                            "items.getList",   "horse.getList",          "equip.getList", "skills.getList",
                            "soldier.getList", "activity.activity_info", "map.getInfo",   "mice.getList",
                            "quest.getInfo",   "reward.getInfo",         "issue.get",     "guild.getInfo"};

class DataInitTest : public testing::Test {
 protected:
  DataInitTest() { game.enterGame(); }

  /// The commands sent by `DataInit` from here on.
  std::vector<std::string> loadsSent(const std::function<void()>& start) {
    // Entering the game has already sent requests, so only those after this mark count.
    const std::size_t before = game.network().requests().size();
    start();
    game.wait(0.5);
    std::vector<std::string> sent;
    for (std::size_t i = before; i < game.network().requests().size(); ++i) {
      const std::string& command = game.network().requests()[i].command;
      if (std::ranges::find(kLoads, command) != kLoads.end()) sent.push_back(command);
    }
    return sent;
  }

  Game game{Lord::kVeteran};
};

TEST_F(DataInitTest, RepliesOfTheWrongKindLeaveEmptyRecordsAndTheLoadsGoOn) {
  for (const char* command : kLoads) {
    // The configuration keeps its normal reply; the other fifteen loads get a string where a
    // record is expected.
    if (std::string_view(command) != "config.get") game.network().answer(command, "none");
  }
  // A malformed reply does not stop the chain, unlike the refusal in the next test.
  EXPECT_THAT(loadsSent([&] { game.get<DataInit>().init(); }), testing::ElementsAreArray(kLoads));

  const Player& player = game.player();
  EXPECT_GT(player.config.max_action_point, 0);
  EXPECT_EQ(player.camp.info.level, 0);
  for (const bool empty :
       {player.heros.data.empty(), player.troops.data.empty(), player.items.data.empty(), player.horse.data.empty(),
        player.equip.data.empty(), player.skills.data.empty(), player.soldier.data.empty(), player.mice.data.empty(),
        player.maps.info.empty(), player.reward.data.empty()}) {
    EXPECT_TRUE(empty);
  }
  EXPECT_EQ(player.mice.equip.ids(), NumberList({0, 0, 0}));
  EXPECT_TRUE(player.activity.loaded) << "the events keep what they had";
  EXPECT_FALSE(player.quest.basic.empty());
  EXPECT_FALSE(player.juntuan.info);
}

TEST_F(DataInitTest, ASecondStartSendsTheLoadsLeftOverFirst) {
  game.network().refuse("hero.getList", 3);
  const std::vector<std::string> cut = loadsSent([&] { game.get<DataInit>().init(); });
  // The refused load is the third, so the chain stops there with thirteen commands unsent.
  EXPECT_THAT(cut, testing::ElementsAre("config.get", "camp.getInfo", "hero.getList"));
  game.closeMessage();

  // The first 3 were sent, the refused one included, so 13 are left over; the full round of 16
  // follows, which makes 29 commands.
  std::vector<std::string> expected(kLoads.begin() + 3, kLoads.end());
  expected.insert(expected.end(), kLoads.begin(), kLoads.end());
  EXPECT_EQ(loadsSent([&] { game.get<DataInit>().init(); }), expected);
  // The heroes arrive with the full round, since the leftover part starts after hero.getList.
  EXPECT_FALSE(game.player().heros.data.empty());
}

}  // namespace
}  // namespace tripod
