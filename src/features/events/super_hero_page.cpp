/*
 * Holds two event pages and the text that accompanies a summons. summonLine() follows a fixed
 * script for the first summons and then reports the player's rank; its names and chances are drawn
 * at random and come from no record of real summons. The pages themselves only send requests and
 * redraw from the player's data when the matching reply event arrives.
 */
#include "features/events/super_hero_page.h"

#include <fmt/core.h>

#include "base/random.h"
#include "data/item_rows.h"
#include "data/tables.h"
#include "features/events/page_parts.h"
#include "model/config.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_items.h"
#include "proxy/xunxiang_proxy.h"

namespace tripod {
namespace {

/// How a row of the script is filled: not at all, with a drawn chance in percent, or with a drawn player's name.
enum class Teaser { kNone, kText, kChance, kName };

// An empty row means silence. The text of a chance or name row is a format string and must have
// one placeholder; a plain text row is returned as it stands.
struct ScriptRow {
  Teaser kind = Teaser::kNone;
  const char* text = "";
};

// The two heroes of the event are 吕布 and 赵云.
constexpr auto kChanceA = "下一次召唤，吕布现身的几率已达{}%！";
constexpr auto kChanceB = "下一次召唤，赵云现身的几率已达{}%！";
constexpr auto kRichB = "土豪玩家{}召唤出了赵云！";
constexpr auto kRichA = "土豪玩家{}召唤出了吕布！";
constexpr auto kGoneA = "吕布已被召走，大家继续召唤赵云吧！";
constexpr auto kGoneB = "赵云已被召走，大家继续召唤吕布吧！";

/// Rows 1 to 29, by summons made.
constexpr ScriptRow kScript[] = {
    {},
    {},
    {Teaser::kText, "吕布已经出世，继续召唤便有机会得到他！"},
    {Teaser::kChance, kChanceA},
    {Teaser::kChance, kChanceA},
    {Teaser::kChance, kChanceA},
    {Teaser::kChance, kChanceA},
    {Teaser::kName, kRichB},
    {Teaser::kText, kGoneA},
    {Teaser::kText, "再召唤20次，便有机会获得999元宝大奖！"},
    {Teaser::kChance, kChanceB},
    {Teaser::kChance, kChanceB},
    {Teaser::kChance, kChanceB},
    {Teaser::kChance, kChanceB},
    {Teaser::kText, "再召唤15次，便有机会获得999元宝大奖！"},
    {Teaser::kName, kRichA},
    {Teaser::kText, kGoneB},
    {Teaser::kChance, kChanceA},
    {Teaser::kChance, kChanceA},
    {Teaser::kText, "再召唤10次，便有机会获得999元宝大奖！"},
    {Teaser::kChance, kChanceA},
    {Teaser::kChance, kChanceA},
    {Teaser::kName, kRichB},
    {Teaser::kText, kGoneA},
    {Teaser::kText, "再召唤5次，便有机会获得999元宝大奖！"},
    {Teaser::kChance, kChanceB},
    {Teaser::kChance, kChanceB},
    {Teaser::kChance, kChanceB},
    {Teaser::kName, kRichA},
};
// Taken from the table, so a row added to the script moves the start of the rank messages with it.
constexpr int kScripted = std::ssize(kScript);

constexpr int kLeastChance = 11;
constexpr int kMostChance = 40;
constexpr int kSurnames = 3;

/// A lord's name as character creation suggests one: from either pool of given names, drawn by the clock's second.
std::string drawnName(const Tables& tables, Random& random, Seconds now) {
  const auto& lists = tables.BasicFullnames;
  // The caller's generator picks the pool, and the clock's second picks the name within it, so two
  // calls in one second can differ only by pool.
  const int pool = random.between(1, 2);
  const auto* surnames = lists.find(kSurnames);
  const auto* given = lists.find(pool);
  // If either list is missing or empty the name is empty, and the draw below is not reached.
  if (surnames == nullptr || given == nullptr || surnames->empty() || given->empty()) return "";
  Random bySecond(now);
  return tables.randomName(pool, bySecond);
}

}  // namespace

std::string summonLine(const Tables& tables, Random& random, Seconds now, int summons, const Summoned& summoned) {
  if (summons >= 1 && summons <= kScripted) {
    // The script is counted from summons made: the first is row 0 and silent, the fourth is row 3
    // and gives a chance for 吕布, the 29th is the last.
    const ScriptRow& row = kScript[summons - 1];
    switch (row.kind) {
      case Teaser::kNone: return "";
      case Teaser::kText: return row.text;
      case Teaser::kChance: {
        // Drawn by the clock's second, as the names are.
        Random bySecond(now);
        // The text is chosen at run time, so its format cannot be checked at compile time; a wrong
        // placeholder in the script would show only when that row is reached.
        return fmt::format(fmt::runtime(row.text), bySecond.between(kLeastChance, kMostChance));
      }
      case Teaser::kName: return fmt::format(fmt::runtime(row.text), drawnName(tables, random, now));
    }
  }
  // Still reached when the count is 0 or less, which has no row; from 30 on the rank decides.
  if (summons <= kScripted) return "";
  if (summoned.ladder == 1) return "召唤次数目前排名第1，活动结束前，如无人超过你，将获得999元宝奖励。";
  // The rank counts from 1, so a ladder of 5 means 4 players ahead. Rank 1 was answered above and
  // never reads as 0 ahead.
  return fmt::format("你的召唤次数已超过了{}名玩家，前面有{}名玩家。", summoned.lose, summoned.ladder - 1);
}

void SuperHeroPage::create() {
  ui().onTap("btn_call", [this] { get<ActivityProxy>().call_hero(); });
}

void SuperHeroPage::onShow() {
  listen<Summoned>([this] { update(); });
}

void SuperHeroPage::update() {
  const int made = player().role.call_hero_all;
  // The price shown depends on the summons already made, so it is written again after each
  // Summoned event.
  ui().setText("lbl_stone", player().config.callhero_info.priceAfter(made));
  ui().setText("lbl_amount", fmt::format("已召唤了：{}次", made));
}

void XunXiangPage::create() {
  ui().setText("lbl_time", periodText(player(), Event::kXunXiang));
  for (int index = 1; index <= 3; ++index) {
    // The index is copied into each handler; a reference to the loop's counter would be dead by
    // the time of the tap.
    ui().onTap(fmt::format("btn_{}", index), [this, index] { get<XunXiangProxy>().go(index); });
  }
  ui().onTap("btn_get", [this] { get<XunXiangProxy>().get_reward(); });
}

void XunXiangPage::onShow() {
  listen<Offered>([this] { update(); });
}

void XunXiangPage::update() {
  // Held within 0 and kFull before it is used, so the bar, the text and the button agree, and a
  // value beyond full still enables the reward.
  const int progress = std::clamp(player().role.xunxiang, 0, kFull);
  ui().setText("lbl_amount", player().items.getItemAmountById(kIncenseItem));
  ui().setPercent("bar_exp", progress);
  ui().setText("lbl_progress", fmt::format("{}%", progress));
  ui().setEnabled("btn_get", progress == kFull);
}

}  // namespace tripod
