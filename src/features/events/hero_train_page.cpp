/*
 * Draws the training slots, lets the player put a hero into a free one, and collects a busy one
 * through a popup. The slots are read from the player's activity data, and both the page and the
 * popup compute the yield from the same function, so their figures agree. Each redraws every
 * second, since the yield grows with the clock and not with a reply. Slots are numbered from 1,
 * table rows from 0.
 */
#include "features/events/hero_train_page.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/guide/help_nav_overlay.h"
#include "data/hero_rows.h"
#include "data/pictures.h"
#include "data/tables.h"
#include "engine/widgets/table_view.h"
#include "model/calendar.h"
#include "model/config.h"
#include "model/formatters.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_activity.h"
#include "model/role_heros.h"
#include "proxy/activity_proxy.h"
#include "proxy/heros_proxy.h"
#include "shell/item_icon.h"
#include "shell/params/hero_params.h"
#include "shell/window_factory.h"

namespace tripod {
namespace {

// These two values are sent as they are in the request that ends a training.
constexpr int kPlainCollection = 1;
constexpr int kIngotCollection = 2;
constexpr int kUnknownGradeFrame = 3;

// An entry without a hero is a free slot, so it gives null just as a missing entry does.
const TrainSlot* runningSlot(const Player& player, int slot) {
  return player.activity.data.train_info.firstWhere(
      [slot](const TrainSlot& entry) { return entry.index == slot && entry.hero > 0; });
}

std::vector<int> heroesInTraining(const Player& player) {
  std::vector<int> ids;
  for (const TrainSlot& slot : player.activity.data.train_info) {
    if (slot.hero > 0) ids.push_back(slot.hero);
  }
  return ids;
}

}  // namespace

// The time is held between zero and one day before anything is computed. A start 30 hours ago
// counts as 24 hours, which at a rate of 50 gives 1200 experience; a start later than now gives 0.
TrainingYield yieldOf(const Player& player, const TrainSlot& slot) {
  const Seconds counted = std::clamp<Seconds>(player.now() - slot.start_stamp, 0, kSecondsPerDay);
  const Amount hours = counted / kSecondsPerHour;
  // The rate follows the lord's present level, not the level at the start of the training. A level
  // without a row yields no experience, while the ingots are still counted.
  const ExpRow* rate = player.tables.BasicExp.find(player.level());
  return {counted, hours * (rate != nullptr ? rate->training_exp : 0), hours * player.config.hero_train_stone};
}

void ccTrainResult::show(int slot) {
  // The slot is checked first, so a free one does not even open the popup.
  if (runningSlot(player(), slot) == nullptr || !open()) return;
  slot_ = slot;
  showYield();
  every(1, [this] { showYield(); });
  ui().onTap("btn_normal_get", [this] { collect(kPlainCollection); });
  ui().onTap("btn_stone_get", [this] { collect(kIngotCollection); });
}

void ccTrainResult::showYield() const {
  const TrainSlot* slot = runningSlot(player(), slot_);
  // The slot can become free while the popup is open. The labels then keep their last figures.
  if (slot == nullptr) return;
  const TrainingYield yield = yieldOf(player(), *slot);
  ui().setText("lbl_time", numberToTime(yield.counted));
  ui().setText("lbl_exp", yield.exp);
  ui().setText("lbl_stone", yield.stone);
}

void ccTrainResult::collect(int type) {
  // The slot is copied before the popup hides, so the request does not depend on what hiding does
  // to the popup.
  const int slot = slot_;
  hide();
  get<ActivityProxy>().train_end(type, slot);
}

void HeroTrainPage::create() {
  find<TableView>("sv_items").setRows(kSlots, [this](Widget& row, int index) { fillRow(row, index + 1); });
}

void HeroTrainPage::onShow() {
  every(1, [this] { update(); });
}

void HeroTrainPage::update() {
  const bool open = player().level() >= Config::level_limit.hero_training;
  ui().setVisible("pnl_lock", !open);
  ui().setEnabled("pnl_lock", !open);
  // Below the required level the rows are left as they were and the guide is not shown.
  if (!open) return;
  find<TableView>("sv_items").setRows(kSlots, [this](Widget& row, int index) { fillRow(row, index + 1); });
  Advice advice{.x = 520,
                .y = 635,
                .rotate = 90,
                .tips_y = 100,
                .text = "主公，可以选择低等级英雄进行训练，每1小时将获得一次经验，最多可累积24小时经验。"};
  get<HelpNavOverlay>().showOnce(GuideProxy::FIRST_HERO_TRAIN, FingerHint{{advice}});
}

void HeroTrainPage::fillRow(Widget& row, int slot) {
  // A slot missing from the table stays locked for everyone. With a gate of 3, VIP 2 finds the
  // slot locked and VIP 3 finds it open.
  const int* gate = player().config.hero_train_open_vip.find(slot);
  const bool locked = gate == nullptr || player().role.vip < *gate;
  // A locked slot is drawn as empty even if the data holds a hero for it, so it offers neither
  // button.
  const TrainSlot* running = locked ? nullptr : runningSlot(player(), slot);
  // The hero can be null although the slot is running. The name and level are then blank, while
  // the time and experience still show.
  const auto hero = running != nullptr ? player().heros.getHeroById(running->hero) : nullptr;

  Widget& head = row.find("img_head");
  head.setEnabled(false);
  row.setVisible("img_lock", locked);
  row.setVisible("img_bg_disable", locked);
  row.setVisible("img_stars", false);
  for (const char* caption : {"lbl_name_Copy0", "lbl_name_Copy1"}) row.setVisible(caption, running != nullptr);
  row.setVisible("btn_get", running != nullptr);
  row.setEnabled("btn_get", running != nullptr);
  row.setVisible("btn_train", !locked && running == nullptr);
  row.setEnabled("btn_train", !locked && running == nullptr);
  // Both handlers are set on every fill, because a row may turn from free to running between two
  // refreshes. Which one can be reached depends on the states set above.
  row.onTap("btn_get", [this, slot] { get<ccTrainResult>().show(slot); });
  row.onTap("btn_train", [this, slot] { chooseHero(slot); });

  std::string desc;
  if (locked) desc = fmt::format("需要VIP{}开启", gate != nullptr ? *gate : 0);
  if (!locked && running == nullptr) desc = "选择英雄开始修炼";
  row.setText("lbl_desc", desc);
  row.setText("lbl_name", hero ? hero->name() : "");
  row.setText("lbl_level", hero ? levelText(hero->level()) : "");
  if (running != nullptr) {
    const TrainingYield yield = yieldOf(player(), *running);
    row.setText("lbl_time", numberToTime(yield.counted));
    row.setText("lbl_exp", yield.exp);
  } else {
    row.setText("lbl_time", "");
    row.setText("lbl_exp", "");
  }
  // A hero of no known type, or none at all, has the plain frame.
  if (hero) {
    const int grade = hero->info().grade;
    showIcon(head, smallPicture(hero->info().icon), grade == 0 ? kUnknownGradeFrame : grade);
  } else {
    showIcon(head, "", 1);
  }
}

void HeroTrainPage::chooseHero(int slot) {
  // The heroes already in a slot are handed over so that the list can take them into account.
  HeroSelectParams picker{.candidates = player().heros.getGetTrainList(heroesInTraining(player())), .byLevel = true};
  picker.onChosen = [this, slot](const std::shared_ptr<cHero>& hero, const Scope&) {
    get<HerosProxy>().train(hero->data.id, slot);
  };
  // Back to this page, whichever tab has a red dot.
  picker.onClose = [this] { windows().replaceWindow(kActivityWindow, BackParams{}); };
  windows().replaceWindow(kHeroSelectWindow, std::move(picker), Leave::kKeep);
}

}  // namespace tripod
