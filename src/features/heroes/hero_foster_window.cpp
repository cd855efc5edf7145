/*
 * Two windows that hand over to each other: the first sends a chosen fostering, the second shows
 * its result and, where points are still pending, sends the verdict on them. The first keeps its
 * option and parent in fields, so coming back with `FosteredParams` goes on where the player was.
 * A result of type 1 is already part of the hero's stats, while one of type 2 waits in
 * `foster_temp`. `show()` brings both to the same form, the stats after and the change, once
 * `isShowable()` has passed the result.
 */
#include "features/heroes/hero_foster_window.h"

#include <fmt/core.h>

#include <array>

#include "base/numbers.h"
#include "common/display/requirement_label.h"
#include "data/item_rows.h"
#include "model/formatters.h"
#include "model/hero.h"
#include "model/player.h"
#include "model/role_heros.h"
#include "model/role_items.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

constexpr Amount kElixirsPerFostering = 5;

struct FosterOption {
  int times;
  bool stone;
};

/// The check boxes `cb_item_1` to `cb_item_4`.
constexpr std::array<FosterOption, 4> kOptions{{{1, false}, {1, true}, {10, false}, {10, true}}};

// In the order of `kStats`, since one index serves both lists; the indexes in a type 1 result
// follow it too.
constexpr const char* kStatLabels[kStatCount] = {"lbl_hp", "lbl_attack", "lbl_def", "lbl_power", "lbl_int"};

std::array<Amount, kStatCount> statsOf(const cHero& hero) {
  std::array<Amount, kStatCount> stats{};
  for (int i = 0; i < kStatCount; ++i) stats[i] = hero.getStat(kStats[i]);
  return stats;
}

void showHead(Widget& ui, const cHero& hero) {
  ui.setText("lbl_name", hero.name());
  ui.setText("lbl_level", levelText(hero.level()));
  showIcon(ui.find("ImageView_1578"), hero.info());
}

// No change gives an empty text rather than a 0, and a gain gets a plus sign: 3 reads "+3".
std::string changeText(Amount change) {
  if (change == 0) return "";
  return change > 0 ? "+" + numberToText(change) : numberToText(change);
}

// Guards the array accesses in `show()`, as an index from the result may be missing or out of
// range.
bool isStat(const std::optional<int>& index) {
  return index && *index >= 0 && *index < kStatCount;
}

}  // namespace

void HeroFosterWindow::create(const WindowParams&) {
  options_.attach(ui(), {"cb_item_1", "cb_item_2", "cb_item_3", "cb_item_4"}, [this](int option) { choose(option); });
  ui().onTap("btn_ok", [this] { foster(); });
  ui().onTap("btn_close", [this] { close(); });
}

void HeroFosterWindow::onEnter(const WindowParams& params) {
  showBars();
  // Coming back from the result swaps only the hero, and only for a real one; `params_` keeps the
  // parent that `close()` returns to.
  if (const auto* back = params.as<FosteredParams>()) {
    if (back->hero) hero_ = back->hero;
  } else if (const auto* opened = params.as<HeroParams>()) {
    params_ = *opened;
    hero_ = opened->hero;
  }
  params.accept<UpdateParams>();
  options_.select(option_);
  update();
}

void HeroFosterWindow::choose(int option) {
  option_ = option;
  update();
}

void HeroFosterWindow::update() {
  // Check boxes count from 1 and the array from 0: option 3 reads entry 2, which is ten times, so
  // 5 * 10 = 50 elixirs are needed.
  const Amount needed = kElixirsPerFostering * kOptions.at(option_ - 1).times;
  showRequirement(find("lbl_elixir"), player().items.getItemAmountById(kFosterPill), needed);
  if (!hero_) return;
  showHead(ui(), *hero_);
  const auto stats = statsOf(*hero_);
  for (int i = 0; i < kStatCount; ++i) ui().setText(kStatLabels[i], numberToText(stats[i]));
  ui().setText("lbl_potential", numberToText(hero_->getPotential()));
}

void HeroFosterWindow::foster() {
  if (!hero_) return;
  const FosterOption option = kOptions.at(option_ - 1);
  get<HerosProxy>().foster(hero_->id(), option.times, option.stone);
}

void HeroFosterWindow::close() {
  if (!params_.parent.empty()) windows().replaceWindow(params_.parent, UpdateParams{});
}

void HeroFosterResultWindow::create(const WindowParams&) {
  ui().onTap("btn_ok", [this] {
    // One button with two meanings: with pending points it asks to keep them, otherwise it only
    // goes back to fostering.
    if (isShowable() && result_.type == 2) return settle(HerosProxy::FosterVerdict::kKeep);
    backToFostering(result_.hero);
  });
  ui().onTap("btn_close", [this] { settle(HerosProxy::FosterVerdict::kDrop); });
}

void HeroFosterResultWindow::onEnter(const WindowParams& params) {
  showBars();
  if (const auto* result = params.as<FosterResultParams>()) result_ = *result;
  show();
}

// Type 1 needs a raised stat and an amount; its lowered stat may be missing, but not out of range.
// Type 2 needs one pending value for each stat. Any other type is not shown, and `settle()` sends
// nothing for it.
bool HeroFosterResultWindow::isShowable() const {
  if (!result_.hero) return false;
  if (result_.type == 1) {
    return isStat(result_.index) && (!result_.d_index || isStat(result_.d_index)) && result_.val.has_value();
  }
  return result_.type == 2 && result_.hero->data.foster_temp.size() == kStatCount;
}

void HeroFosterResultWindow::show() {
  const bool showable = isShowable();
  const bool pending = showable && result_.type == 2;
  auto& drop = find("btn_close");
  drop.setVisible(pending);
  drop.setEnabled(pending);
  // The button moves left when the one for dropping the points is hidden.
  find("btn_ok").setX(pending ? 440 : 330);
  ui().setVisible("pnl_stats", showable);
  if (!showable) return;

  const cHero& hero = *result_.hero;
  showHead(ui(), hero);
  std::array<Amount, kStatCount> after = statsOf(hero);
  std::array<Amount, kStatCount> change{};
  if (pending) {
    // A throwaway hero with the pending points in place of its fostering lets `getStat` work out
    // the new stats by its usual rules, and leaves the real hero as it is.
    HeroData preview{.hero_id = hero.data.hero_id,
                     .level = hero.data.level,
                     .up_level = hero.data.up_level,
                     .foster = hero.data.foster_temp,
                     .skill_level = hero.data.skill_level};
    const auto current = after;
    after = statsOf(cHero(player(), preview));
    for (int i = 0; i < kStatCount; ++i) change[i] = after[i] - current[i];
  } else {
    // The stats read above already hold this change, so the old ones follow by taking it back: 120
    // now with a gain of 3 shows 117 before, and a lowered stat at 80 shows 83. If both indexes
    // name the same stat, the two cancel out and no change is shown.
    change[*result_.index] += *result_.val;
    if (result_.d_index) change[*result_.d_index] -= *result_.val;
  }
  for (int i = 0; i < kStatCount; ++i) {
    const std::string label = kStatLabels[i];
    ui().setText(label, numberToText(after[i] - change[i]));
    ui().setText(label + "_0", numberToText(after[i]));
    ui().setText(label + "_0_0", changeText(change[i]));
  }
  ui().setText("lbl_potential", result_.val ? numberToText(*result_.val) : "");
  ui().setText("lbl_elixir", result_.val ? numberToText(result_.dec_amount) : "");
}

void HeroFosterResultWindow::settle(HerosProxy::FosterVerdict verdict) {
  if (!isShowable()) return;
  get<HerosProxy>().foster_ok(result_.hero->id(), verdict);
}

void HeroFosterResultWindow::backToFostering(const std::shared_ptr<cHero>& hero) {
  windows().replaceWindow(kHeroFosterWindow, FosteredParams{hero});
}

}  // namespace tripod
