/*
 * Serves two kinds of page from one ranking record, whose member pointers say which request to
 * send and which fields of the player's activity hold the list and the own place. An update sends
 * the request, and the drawing waits for its reply, when those fields are read. The summary page
 * also draws the tiers' rewards, once when it is built, from the event's schedule.
 */
#include "features/events/ladder_pages.h"

#include <fmt/core.h>

#include "base/json.h"
#include "base/numbers.h"
#include "common/controls/list_screen.h"
#include "common/display/player_row.h"
#include "common/popups/item_info.h"
#include "data/object_row.h"
#include "engine/widgets/widget.h"
#include "features/events/page_parts.h"
#include "model/activity_config.h"
#include "model/calendar.h"
#include "model/display_item.h"
#include "model/player.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

constexpr int kTiers = 5;
constexpr int kRewardsPerTier = 5;
// Row positions step down by 90 from the first tier, and the columns below step up by 70.
constexpr double kTierRows[kTiers] = {530, 440, 350, 260, 170};
constexpr double kRewardColumns[kRewardsPerTier] = {40, 110, 180, 250, 320};

}  // namespace

void LadderPage::update() {
  const auto onRanking = bind([this] { showRanking(); });
  // The request is a pointer to a proxy method, so one line serves both rankings. Its bool goes
  // back to sendWhenFree.
  sendWhenFree([this, onRanking] { return std::invoke(ranking_.fetch, get<ActivityProxy>(), onRanking); });
}

void LadderPage::showRanking() const {
  const RoleActivity& activity = player().activity;
  ui().setText("pnl_standing/lbl_ladder", fmt::format("当前排名：{}", activity.*ranking_.place));
  std::vector<std::pair<int, RankingEntry>> rows;
  // The place comes from the order of the list, as size plus one before each insertion: the first
  // entry gets 1. The list must therefore arrive sorted.
  for (const RankingEntry& entry : activity.*ranking_.list) rows.emplace_back(static_cast<int>(rows.size()) + 1, entry);
  showList(ui(), rows,
           [this](Widget& row, const std::pair<int, RankingEntry>& each) { fillRow(row, each.second, each.first); });
}

void LadderPage::fillRow(Widget& row, const RankingEntry& entry, int place) const {
  row.setText("lbl_ladder", fmt::format("{}位", place));
  showPlayerRow(row, client(),
                {.guid = entry.guid,
                 .name = entry.char_name,
                 .level = entry.level,
                 .power = entry.power,
                 .heroType = entry.hero_id},
                {.head = "img_head", .level = ranking_.byPower ? "" : "lbl_level", .power = ""});
  // By power, the level label was left out above and the row's own line is written here. An empty
  // label name leaves that part to this method.
  if (ranking_.byPower) row.setText("lbl_power", "战斗力：" + numberToText(entry.power));
  // A row without a player has nobody to show.
  if (entry.guid <= 0) row.onTap("img_head", [] {});
}

void LadderSummaryPage::create() {
  const ActivityConfig* entry = scheduleOf(player(), event_);
  // With no schedule, or with text that does not parse, there are no tiers and the grid stays
  // empty. The button below still gets its handler.
  const Json tiers = entry ? Json::parse(entry->extra).value_or(Json()) : Json();
  Widget& grid = find("pnl_grid");
  const Widget& pattern = grid.find("pnl_item_template");
  // Both loops stop at the shorter of the grid and the data, so extra tiers or rewards are not
  // drawn and the position tables are not overrun.
  for (int tier = 0; tier < kTiers && tier < std::ssize(tiers.items()); ++tier) {
    const DisplayItems rewards = rewardToList(tables(), Reward::parse(tiers.at(tier).toText()));
    for (int column = 0; column < kRewardsPerTier && column < std::ssize(rewards); ++column) {
      const DisplayItem& reward = rewards[column];
      auto& place = grid.addChild(std::static_pointer_cast<Widget>(pattern.clone()));
      place.setName(fmt::format("pnl_reward_{}_{}", tier + 1, column + 1));
      // The second tier's third reward is named pnl_reward_2_3 and stands at 180, 440.
      place.setPosition({kRewardColumns[column], kTierRows[tier]});
      place.setVisible(true);
      Widget& frame = place.find("img_frame");
      showIcon(frame, reward);
      place.setText("lbl_amount", reward.amount);
      // An item shows its card; a currency, or any other object, opens nothing.
      if (reward.type == ObjectType::kItem && reward.item != nullptr) {
        // The id is copied into the handler, since the reward list is gone once this method
        // returns.
        frame.onTap([this, id = reward.item->id] { get<ccItemInfo>().show(id, 0); });
      }
    }
  }
  // The position is fixed in the ranking record, so it must be changed there when pages are added
  // to the hall before the ladders.
  ui().onTap("btn_ladder",
             [this] { windows().replaceWindow(kActivityWindow, PageParams::fromOne(ranking_.listPosition)); });
}

void LadderSummaryPage::update() {
  const auto onRanking = bind([this] { showPlace(); });
  sendWhenFree([this, onRanking] { return std::invoke(ranking_.fetch, get<ActivityProxy>(), onRanking); });
}

void LadderSummaryPage::showPlace() const {
  ui().setText("lbl_ladder", player().activity.*ranking_.place);
  const ActivityConfig* entry = scheduleOf(player(), event_);
  if (entry == nullptr || entry->endDate.empty()) return;
  // The end is the first moment after the event, so one is taken off to land on its last day: an
  // end at midnight opening 8 May shows 5月7日.
  const CalendarTime last = calendarOf(GetTimeTableByString(entry->endDate) - 1);
  ui().setText("lbl_time", fmt::format("{}月{}日", last.month, last.day));
}

}  // namespace tripod
