/*
 * Derives what the home screen shows from the player's data: sign-in, daily and main quest steps,
 * experience and the channel report. The quest functions build lists of steps that point into the
 * tables, and the has...ToClaim checks scan those same lists, so list and reminder agree on what a
 * state means. checkSignIn is the one function here that changes the player.
 */
#include "features/home/rules.h"

#include <fmt/core.h>
#include <cmath>

#include "data/hero_rows.h"
#include "data/quest_rows.h"
#include "data/tables.h"
#include "model/account.h"
#include "model/calendar.h"
#include "model/player.h"
#include "model/quest_goal.h"
#include "model/role.h"
#include "model/role_heros.h"
#include "model/role_quest.h"

namespace tripod {
namespace {

constexpr std::array<std::string_view, 9> kChannelsWithoutReport{"downjoy",  "i4", "ios_91", "ipay", "itools",
                                                                 "kuaiyong", "pp", "tongbu", "local"};

/// The number of the moment's calendar day: its midnight in days, rounded up.
Seconds dayNumber(Seconds moment) {
  const Seconds midnight = midnightOf(moment);
  // Local midnight need not fall on a multiple of a day. A midnight at 144000 is one day and 57600
  // seconds, which rounds up to 2; the next, at 230400, gives 3. Neighbouring days thus differ by
  // exactly 1.
  return midnight / kSecondsPerDay + (midnight % kSecondsPerDay > 0 ? 1 : 0);
}

Seconds daysBetween(Seconds earlier, Seconds later) {
  return dayNumber(later) - dayNumber(earlier);
}

// Quotes and backslashes inside the text get a backslash, so that a name such as O'Neil cannot end
// the string early.
std::string inQuotes(std::string_view text) {
  std::string result = "'";
  for (const char letter : text) {
    if (letter == '\'' || letter == '\\') result += '\\';
    result += letter;
  }
  return result + "'";
}

}  // namespace

bool checkSignIn(Player& player) {
  Role& role = player.role;
  const bool never = role.sign_in_stamp <= 0;
  // Calendar days count, not hours: signing in at 23:59 and looking again at 00:01 gives 1.
  const Seconds days = daysBetween(role.sign_in_stamp, player.now());
  // A gap of 1 keeps the run going.
  if (never || days > 1) role.sign_in_day = 0;
  return never || days != 0;
}

std::vector<DailyQuestStep> dailyQuestSteps(const Player& player, bool byLevel) {
  const QuestInfo& info = player.quest.info;
  const auto& rows = player.tables.BasicQuestDaily;
  std::vector<DailyQuestStep> steps;
  // Positions count from 1, and the shorter of table and counts sets the end, so neither is read
  // past its size.
  for (int position = 1; position <= std::min(rows.size(), info.daily_quest.size()); ++position) {
    const QuestDailyRow& quest = rows[position];
    if (byLevel && quest.level > player.level()) continue;
    const Amount count = info.daily_quest.at(position);
    const bool taken = info.daily_complete.isSet(position);
    // Taken wins over the count, which still meets the requirement after the gift has been
    // claimed.
    const auto state = taken                    ? DailyQuestStep::kTaken
                       : count >= quest.require ? DailyQuestStep::kClaimable
                                                : DailyQuestStep::kInProgress;
    steps.push_back({&quest, state, count});
  }
  return steps;
}

bool hasDailyQuestToClaim(const Player& player) {
  // The level filter is off here; isDailyOpen decides which quests count.
  return std::ranges::any_of(dailyQuestSteps(player, false), [&](const DailyQuestStep& step) {
    return step.state == DailyQuestStep::kClaimable && player.quest.info.isDailyOpen(step.quest->id);
  });
}

std::vector<MainQuestStep> mainQuestSteps(const Player& player) {
  const RoleQuest& quest = player.quest;
  std::vector<MainQuestStep> steps;
  for (int kind = 1; kind <= quest.basic.size(); ++kind) {
    const auto& chain = quest.basic[kind];
    if (chain.empty()) break;
    // A negative claimed number is treated as 0, so the chain starts at step 1.
    const int next = std::max(quest.info.main_quest_1.at(kind), 0) + 1;
    // With 2 of 5 steps claimed, next is 3 and the third step is shown. With 5 claimed, next is 6,
    // the index stays on the last step, and its sort of 5 is below 6: the chain is finished.
    const QuestRow& open = *chain[std::min(next, static_cast<int>(chain.size())) - 1];
    if (next > open.sort) {
      steps.push_back({&open, MainQuestStep::kFinished, {.progress = 1, .progress_max = 1}});
      continue;
    }
    // The goal is worked out for the open step alone; finished chains skip it.
    const QuestGoal goal = questGoal(player, open);
    steps.push_back({&open, goal.isMet() ? MainQuestStep::kClaimable : MainQuestStep::kInProgress, goal});
  }
  return steps;
}

bool hasMainQuestToClaim(const Player& player) {
  return std::ranges::any_of(mainQuestSteps(player),
                             [](const MainQuestStep& step) { return step.state == MainQuestStep::kClaimable; });
}

double experiencePercent(const Player& player) {
  const auto lord = player.heros.getPlayer();
  const Amount needed = player.tables.BasicExp[player.level()].hero_exp;
  // No lord, or a level that needs no experience, gives 0 and avoids dividing by zero.
  if (!lord || needed <= 0) return 0;
  // 50 of 200 gives 25. The result isn't capped at 100.
  return static_cast<double>(lord->data.exp) / static_cast<double>(needed) * 100;
}

std::string roleReport(const Player& player) {
  const Role& role = player.role;
  const RealmInfo& realm = player.account.realm;
  // Doubled braces print as single ones. Texts pass through inQuotes, numbers go in bare.
  return fmt::format(
      "{{'guid':{}, 'char_name':{}, 'level': {}, 'serverName':{}, 'serverId': {}, 'stone': {}, 'vip': {}}}", role.guid,
      inQuotes(role.char_name), player.level(), inQuotes(realm.name), realm.id, role.stone, role.vip);
}

bool wantsRoleReport(std::string_view channel) {
  return std::ranges::count(kChannelsWithoutReport, channel) == 0;
}

}  // namespace tripod
