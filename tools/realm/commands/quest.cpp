/*
 * Keeps the progress of daily quests and of the main quest chains, and pays their rewards. Other
 * commands report a performed action through serveDaily, which raises the served count; the
 * client's own report then moves the visible counter, but never past that count. A daily reward
 * depends on the visible counter, so both steps must come before the claim. Main chains store just
 * the index of the last claimed step, and the goal itself is judged from the player's model at
 * claim time.
 */
#include <algorithm>

#include "base/numbers.h"
#include "data/quest_rows.h"
#include "model/quest_goal.h"
#include "realm/commands.h"
#include "realm/daily_quests.h"

namespace tripod::realm {
namespace {

constexpr int kDailyCounters = 20;
constexpr int kDailyFlags = 19;
constexpr int kChains = 25;

Record mainQuests(const Call& call) {
  // A character without a record starts with 25 zeros, which means that no step of any chain is
  // claimed yet.
  return call.me().state("quest").withDefaults({{"main_quest_1", NumberList::zeros(kChains).text()}});
}

Record dailyQuests(const Call& call) {
  return call.me().today("quest").withDefaults({{"daily_quest", NumberList::zeros(kDailyCounters).text()},
                                                {"daily_complete", FlagString::zeros(kDailyFlags).text()},
                                                {"served", NumberList::zeros(kDailyCounters).text()}});
}

void getInfo(Call& call) {
  Json info = dailyQuests(call).wire();
  // The served counts are bookkeeping for updateDaily and stay out of the reply.
  info.erase("served");
  info.set("main_quest_1", mainQuests(call).text("main_quest_1"));
  call.reply("info", info);
}

/// Counts no more actions than the character has been served today.
void updateDaily(Call& call) {
  const Record quests = dailyQuests(call);
  const int catalog = call.number("catalog", 1, kDailyCounters);
  const int counted = quests.numbers("daily_quest").at(catalog);
  const int served = quests.numbers("served").at(catalog);
  // With 5 served and 3 counted, a report of 10 adds 2, and a negative one adds 0. The inner max
  // keeps the upper bound from falling below the lower one, which std::clamp requires.
  const int added = std::clamp(call.number("amount"), 0, std::max(served - counted, 0));
  quests.setNumber("daily_quest", catalog, counted + added);
  call.replyFields(quests, {"daily_quest"});
}

void completeDaily(Call& call) {
  const Record quests = dailyQuests(call);
  const QuestDailyRow& quest = found(call.tables().BasicQuestDaily.find(call.number("catalog")));
  // The stored counter decides here, not a figure from the request.
  require(quests.numbers("daily_quest").at(quest.catalog) >= quest.require, Error::kConditionNotMet);
  quests.claim("daily_complete", quest.catalog);
  call.grant(quest.reward);
  call.replyFields(quests, {"daily_complete"});
}

/// The steps of a chain are claimed in their order.
void claimMainStep(Call& call) {
  const Record quests = mainQuests(call);
  const int catalog = call.number("catalog");
  const int index = call.number("index");
  const QuestRow& step = found(call.tables().BasicQuest.firstWhere(
      [&](const QuestRow& row) { return row.catalog == catalog && row.sort == index; }));
  const auto claimed = quests.numbers("main_quest_1").at(catalog);
  // With 3 steps claimed, index 3 or less is refused as already claimed, index 5 as a condition
  // not met, and index 4 passes once its goal is met.
  require(index > claimed, Error::kAlreadyClaimed);
  require(index == claimed + 1 && questGoal(*call.me().player(), step).isMet(), Error::kConditionNotMet);
  quests.setNumber("main_quest_1", catalog, index);
  call.grant(step.reward);
  call.replyFields(quests, {"main_quest_1"});
}

}  // namespace

// The value of the action serves directly as the catalog number, so the enumeration must keep to
// the positions of the daily counters.
void serveDaily(Call& call, DailyAction action, Amount amount) {
  const Record quests = dailyQuests(call);
  const auto catalog = static_cast<int>(action);
  // A negative amount counts as 0, so the served count never sinks. The sum is formed as an Amount
  // and brought into the range of an int before it is stored.
  const Amount served = quests.numbers("served").at(catalog) + std::max<Amount>(amount, 0);
  quests.setNumber("served", catalog, clampToInt(static_cast<double>(served)));
}

void addQuestCommands(Commands& commands) {
  commands.add("quest.getInfo", getInfo);
  commands.add("quest.update_daily", updateDaily);
  commands.add("quest.complete_daily", completeDaily);
  commands.add("quest.main_get_1", claimMainStep);
}

}  // namespace tripod::realm
