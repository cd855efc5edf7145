/*
 * Runs two event pages: a drill whose whole state is redrawn from the player's drill record, and a
 * prize ring with a running light. On the ring, a spin asks the server for the draw, and the reply
 * names the winning cell and the gains. The light then runs on a timer until it reaches that cell,
 * and the gains are shown last. Showing the page again stops a run and puts the button back.
 */
#include "features/events/drill_page.h"

#include <fmt/core.h>

#include "common/popups/level_up.h"
#include "data/gear_rows.h"
#include "data/skill_rows.h"
#include "data/tables.h"
#include "model/config.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_activity.h"
#include "proxy/activity_proxy.h"
#include "shell/float_texts.h"
#include "shell/item_icon.h"
#include "shell/reward_popups.h"
#include "shell/sound_switches.h"

namespace tripod {
namespace {

constexpr int kDrillPanels = 4;
constexpr double kStepSeconds = 0.1;
/// The light goes twice round before it stops.
constexpr int kExtraSteps = 31;

const ObjectRow* rowOf(const Tables& tables, ObjectType type, int id) {
  return type == ObjectType::kNone ? nullptr : tables.findObject(type, id);
}

}  // namespace

void DrillPage::create() {
  ui().onTap("btn_drill", [this] { get<ActivityProxy>().jiaochang_go(); });
}

void DrillPage::update() {
  const DrillInfo& info = player().activity.data.jiaochang_info;
  for (int panel = 1; panel <= kDrillPanels; ++panel) {
    Widget& frame = find(fmt::format("pnl_item{}/img_frame", panel));
    const RewardObject* entry = panel <= std::ssize(info.items) ? &info.items[panel - 1] : nullptr;
    // Entries of any type but equipment and skills are drawn like a panel without an entry: an
    // empty icon and no name.
    const bool shown = entry != nullptr && (entry->type == ObjectType::kEquip || entry->type == ObjectType::kSkill);
    const ObjectRow* row = shown ? rowOf(tables(), entry->type, entry->id) : nullptr;
    if (row != nullptr) {
      showIcon(frame, *row);
    } else {
      // Update runs again after each drill, so a panel with nothing to show has to be emptied
      // explicitly.
      showEmptyIcon(frame);
    }
    ui().setText(fmt::format("pnl_item{}/lbl_name", panel), row != nullptr ? row->name : "");
  }
  ui().setText("lbl_times_1", info.max - info.times);
  // The button and the drilled picture exclude each other: bOk at 0 shows the button, and any
  // other value shows the picture.
  ui().setVisible("btn_drill", info.bOk == 0);
  ui().setEnabled("btn_drill", info.bOk == 0);
  ui().setVisible("img_drilled", info.bOk != 0);
}

void DrillPage::onShow() {
  listen<Drilled>([this] { update(); });
}

void ExplorePage::create() {
  const Table<ExploreCell>& cells = player().activity.data.explore_list;
  for (int cell = 1; cell <= kCells; ++cell) {
    Widget& frame = find(fmt::format("pnl_item{}", cell));
    // Cells are looked up by their number from 1 to 16. One without a record gets no icon and a
    // blank amount.
    const ExploreCell* record = cells.find(cell);
    const ObjectRow* row = record != nullptr ? rowOf(tables(), record->type, record->item_id) : nullptr;
    if (row != nullptr) showIcon(frame.find("img_frame"), *row);
    frame.setText("lbl_amount", record != nullptr ? std::to_string(record->number) : "");
    frame.setVisible("item_bg_selected", false);
  }
  ui().setText("lbl_stone_1", player().config.twisted_daily_req_stone);
  ui().onTap("btn_explore", [this] { spin(); });
  ui().onTap("btn_charge", [this] { windows().replaceWindow(kChargeWindow); });
  // Matches the loop above, which has just hidden the highlight of every cell.
  lit_ = 0;
}

void ExplorePage::onShow() {
  // A run stopped by the hiding shows no gains: they are in already.
  stop();
}

void ExplorePage::update() {
  const int free = player().config.twisted_daily_max.forVip(player().role.vip) - player().role.twisted_daily;
  // The number of free spins can fall below zero, for which the label shows 0.
  ui().setText("lbl_times", std::max(0, free));
  ui().setText("lbl_stone", player().role.stone);
  for (const char* name : {"lbl_free", "lbl_times"}) ui().setVisible(name, free > 0);
  for (const char* name : {"img_stone", "lbl_stone_1", "lbl_price"}) ui().setVisible(name, free <= 0);
}

void ExplorePage::spin() {
  // The same test by which update() shows the free labels or the price, so the request agrees with
  // them. With 3 free spins a day and 3 made, the value sent is 2.
  const bool free = player().config.twisted_daily_max.forVip(player().role.vip) > player().role.twisted_daily;
  // The gains are the page's to show once its light has run: a reply that finds the page hidden or the hall left has
  // only brought them in, as a hiding during the run drops them.
  get<ActivityProxy>().twisted_daily(free ? 1 : 2, lifetime().bind([this](const Drawn& spun) {
    if (!inSight()) return;
    run(spun.index, spun.items_list);
    update();
  }));
}

void ExplorePage::run(int won, const DisplayItems& gains) {
  // A cell off the ring would keep the light going round for as long as its number says, or never let it stop.
  if (won < 1 || won > kCells) return get<GetItem>().show(gains);
  ui().setEnabled("btn_explore", false);
  light(0);
  // The callback's own captures are const, so the count sits behind a shared pointer where each
  // tick can raise it.
  auto steps = std::make_shared<int>(0);
  running_ = every(kStepSeconds, [this, won, gains, steps] {
    // With cell 5 won, the run ends at step 5 + 31 = 36, and 36 % 16 + 1 = 5. As 31 is one less
    // than two rounds of 16, the last step falls on the won cell for each number from 1 to 16.
    const int cell = *steps % kCells + 1;
    if (*steps >= won + kExtraSteps) {
      running_.cancel();
      ui().setEnabled("btn_explore", true);
      get<GetItem>().show(gains);
    }
    // The last tick also gets here after the cancel, and this is what lights the won cell.
    ++*steps;
    light(cell);
  });
}

void ExplorePage::light(int cell) {
  // The previous cell goes dark before the next is lit, so one highlight shows at a time. Passing
  // 0 only darkens.
  if (lit_ != 0) ui().setVisible(fmt::format("pnl_item{}/item_bg_selected", lit_), false);
  lit_ = cell;
  if (cell != 0) ui().setVisible(fmt::format("pnl_item{}/item_bg_selected", cell), true);
}

void ExplorePage::stop() {
  // The timer is cancelled whether or not the page is built, but the cells and the button can be
  // reached only once it is.
  running_.cancel();
  if (!isBuilt()) return;
  light(0);
  ui().setEnabled("btn_explore", true);
}

}  // namespace tripod
