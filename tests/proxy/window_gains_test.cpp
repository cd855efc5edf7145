#include <algorithm>
#include <functional>

#include "model/gifts.h"
#include "model/role.h"
#include "model/role_arena.h"
#include "model/role_mail.h"
#include "model/role_quest.h"
#include "model/role_reward.h"
#include "proxy/arena_proxy.h"
#include "proxy/ladder_war_proxy.h"
#include "proxy/mail_proxy.h"
#include "proxy/quest_proxy.h"
#include "proxy/reward_proxy.h"
#include "shell/window_factory.h"
#include "support/game.h"

namespace tripod {
namespace {

constexpr int kMailId = 5;
constexpr int kLoginDays = static_cast<int>(Catalog::kLoginDays);

/// Claims and exchanges whose gains a window shows on the sender's notification: they show on the screen that is
/// current when the reply comes, and only if that screen handles the notification. Elsewhere the reply only updates
/// the model.
class WindowGains : public testing::Test {
 protected:
  WindowGains() {
    game.player().role.first_guide = FlagString("1111111111");
    game.enterGame(kHomeWindow);
  }

  /// Sends through `send` from the lineup, and answers once the player has gone to `landing`.
  void answerOn(const char* landing, const std::string& command, const std::function<void()>& send) {
    game.open(kLineupWindow);
    game.network().hold(command);
    send();
    game.frames(2);
    game.open(landing);
    game.network().release();
    game.wait(1);
  }

  bool gainsShown() const { return game.isVisible("get_item") || game.isVisible("items_list"); }

  Game game;
};

TEST_F(WindowGains, ALateReplyShowsItsGainsOnlyOnAScreenThatHandlesIt) {
  struct Case {
    const char* command;
    Json retval;
    std::function<void(Client&)> send;
    /// The screens that show the gains, of the home screen, the rewards window, the arena and the mailbox; the lineup
    /// and the time-limited events, which handle none of these, show none.
    std::vector<std::string_view> shownOn;
    std::function<bool(Player&)> taken;
    /// The home screen fetches the mailbox anew on entry, over the marked mail.
    bool refetchedAtHome = false;
  };
  const Json gold{{"inc_gold", 10}};
  const auto with = [&gold](const char* field, Json value) {
    Json retval = gold;
    retval.set(field, std::move(value));
    return retval;
  };
  // Every reward claim posts "get_reward", which these handle whichever request it answers.
  const std::vector<std::string_view> rewardScreens = {kHomeWindow, kRewardsWindow, kArenaWindow, kMailWindow};
  const std::vector<Case> cases = {
      {"arena.exchange",
       with("dec_arena_integral", 10000),
       [](Client& c) { c.get<ArenaProxy>().exchange(1); },
       {kArenaWindow},
       [](const Player& p) { return p.arena.info->integral == 10000; }},
      {"arena.getReward", with("reward_str", "1"), [](Client& c) { c.get<ArenaProxy>().getReward(1); }, rewardScreens,
       [](const Player& p) { return p.arena.info->reward_str.text() == "1"; }},
      {"ladder_war.getReward",
       gold,
       [](Client& c) { c.get<LadderWarProxy>().getReward(); },
       {},
       [](const Player& p) { return p.role.ladder_war_get == 1; }},
      {"mail.getReward", with("id", kMailId), [](Client& c) { c.get<MailProxy>().getReward(kMailId); }, rewardScreens,
       [](const Player& p) { return p.mail.list.at(0).get == 1; }, true},
      {"reward.get", Json{{"inc_gold", 10}, {"catalog", kLoginDays}, {"status", "1"}},
       [](Client& c) { c.get<RewardProxy>().get(1); }, rewardScreens,
       [](Player& p) { return p.reward.getRewardByCatalog(kLoginDays).status.text() == "1"; }},
      {"quest.complete_daily",
       with("daily_complete", "0001000000000000000"),
       [](Client& c) { c.get<QuestProxy>().complete_daily(DailyQuest::kArenaFights); },
       {kHomeWindow},
       [](const Player& p) { return p.quest.info.daily_complete.text() == "0001000000000000000"; }},
      {"quest.main_get_1",
       with("main_quest_1", "1"),
       [](Client& c) { c.get<QuestProxy>().main_get(1, 1); },
       {kHomeWindow},
       [](const Player& p) { return p.quest.info.main_quest_1.text() == "1"; }},
  };
  for (const char* landing :
       {kLineupWindow, kTimeLimitWindow, kHomeWindow, kRewardsWindow, kArenaWindow, kMailWindow}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.command) + " on " + landing);
      Player& player = game.player();
      player.arena.info = ArenaInfo{.integral = 20000, .reward_str = FlagString("0")};
      player.role.ladder_war_get = 0;
      player.mail.list = {Mail{.id = kMailId, .mail_type = MailType::kMail, .reward = "0 10 0 0 0 0"}};
      player.quest.info.daily_complete = FlagString("0000000000000000000");
      player.quest.info.main_quest_1 = NumberList::zeros(player.quest.basic.size());
      player.reward.getRewardByCatalog(kLoginDays).status = FlagString("0");
      const Amount gold = player.role.gold;

      game.network().answer(c.command, c.retval);
      answerOn(landing, c.command, [&] { c.send(game.client()); });
      EXPECT_EQ(game.window(), landing);
      EXPECT_EQ(player.role.gold, gold + 10);
      const bool home = std::string_view(landing) == kHomeWindow;
      EXPECT_EQ(gainsShown(), std::ranges::find(c.shownOn, landing) != c.shownOn.end());
      EXPECT_TRUE((home && c.refetchedAtHome) || c.taken(player));
      if (gainsShown()) {
        game.tap(game.isVisible("get_item") ? "get_item/btn_close_1" : "items_list/btn_close_1");
        game.wait(1);
      }
    }
  }
}

}  // namespace
}  // namespace tripod
