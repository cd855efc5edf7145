/*
 * Shows a hero's stats at its present step beside those of the next, with the cost, and sends the
 * request that the button stands for. The hero comes with the opening parameters and is swapped
 * for the one that a `HeroSteppedUp` reply carries. `update()` redraws the screen on entry, after
 * a reply and after a purchase. `isAtTop()` decides both the button's picture and the request that
 * `advance()` sends, so the two agree; it needs a hero, which its callers check first.
 */
#include "features/heroes/hero_enchant_window.h"

#include "base/numbers.h"
#include "common/display/info_card.h"
#include "common/display/requirement_label.h"
#include "common/popups/item_buy.h"
#include "data/hero_rows.h"
#include "data/tables.h"
#include "model/formatters.h"
#include "model/hero.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_items.h"
#include "proxy/heros_proxy.h"
#include "proxy/shop_proxy.h"
#include "shell/float_texts.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

struct StatLabel {
  Stat stat;
  const char* label;
};

// These labels show the present value; the one for the next step has the same name with `_0`
// added, as in `lbl_hp_0`.
constexpr StatLabel kStatLabels[] = {{Stat::kHp, "lbl_hp"},
                                     {Stat::kAtt, "lbl_attack"},
                                     {Stat::kDef, "lbl_def"},
                                     {Stat::kStr, "lbl_power"},
                                     {Stat::kInt, "lbl_int"}};

// A hero with a stored step of 0 counts as being at step 1, so both read the same row of
// `BasicHeroUp`.
int stepOf(const cHero& hero) {
  return std::max(1, hero.data.up_level);
}

}  // namespace

void HeroEnchantWindow::create(const WindowParams&) {
  ui().onTap("btn_ok", [this] { advance(); });
  ui().onTap("btn_close", [this] { close(); });
  listen<HeroSteppedUp>([this](const HeroSteppedUp& stepped) {
    // A reply without a hero leaves the shown one in place: the screen is still redrawn, but no
    // success text floats up.
    if (stepped.hero) params_.hero = stepped.hero;
    update();
    if (stepped.hero) floatTexts().showFloatlabel("进阶成功", &find("btn_ok"));
  });
  listen<ItemBought>([this] { update(); });
}

void HeroEnchantWindow::onEnter(const WindowParams& params) {
  showBars();
  // Parameters of another type keep the hero of the last opening.
  if (const auto* opened = params.as<HeroParams>()) params_ = *opened;
  update();
}

bool HeroEnchantWindow::isAtTop() const {
  return stepOf(*params_.hero) >= params_.hero->info().up_level;
}

void HeroEnchantWindow::update() {
  if (!params_.hero) return;
  const cHero& hero = *params_.hero;
  showStats();
  showIcon(find("ImageView_1578"), hero.info());
  ui().setText("lbl_name", hero.name());
  ui().setText("lbl_level", levelText(hero.level()));
  ui().setText("lbl_step", ratioText(stepOf(hero), hero.info().up_level));
  showPrice(tables().BasicHeroUp[stepOf(hero)], isAtTop());
}

void HeroEnchantWindow::showStats() {
  const cHero& hero = *params_.hero;
  // The step after this one, but not past the top: step 3 of 5 gives 4, and step 5 of 5 gives 5,
  // so both columns agree there. The inner `max` keeps a hero beyond its top, say 6 of 5, from
  // being compared with a lower step.
  const int next = std::min(stepOf(hero) + 1, std::max(stepOf(hero), hero.info().up_level));
  for (const auto& [stat, label] : kStatLabels) {
    ui().setText(label, numberToText(hero.getStat(stat)));
    ui().setText(std::string(label) + "_0", numberToText(hero.getStat(stat, next)));
  }
}

void HeroEnchantWindow::showPrice(const HeroUpRow& price, bool atTop) {
  // At the top step the hero turns into its successor; below it, it climbs a step.
  ui().setImage("btn_ok/ImageView_1540", atTop ? "btn_text_up.png" : "btn_text_upgreade_1.png");
  auto& pills = find("lbl_dan");
  auto& merit = find("lbl_hornor");
  const Amount honour = player().role.honour;
  if (atTop) {
    pills.setText("可提升");
    pills.setTextColor(kMetColor);
    merit.setText("可提升");
    ui().setText("lbl_dan_require", "--");
    ui().setText("lbl_hornor_require", "--");
  } else {
    showRequirement(pills, player().items.getItemAmountById(kAdvancementPill), price.req_number);
    merit.setText(ratioText(honour, price.req_honour));
    ui().setText("lbl_dan_require", numberToText(price.req_number));
    ui().setText("lbl_hornor_require", numberToText(price.req_honour));
  }
  merit.setTextColor(honour < price.req_honour ? kShortColor : kMetColor);
}

void HeroEnchantWindow::advance() {
  if (!params_.hero) return;
  const int id = params_.hero->id();
  if (isAtTop()) {
    return get<HerosProxy>().jinjie(id);
  }
  const Amount needed = tables().BasicHeroUp[stepOf(*params_.hero)].req_number;
  const Amount held = player().items.getItemAmountById(kAdvancementPill);
  if (held >= needed) return get<HerosProxy>().up_qianxiu(id);
  // Only the shortfall is offered: 30 needed and 12 held asks for 18.
  if (const ItemRow* pill = tables().BasicItems.find(kAdvancementPill)) get<ccItemBuy>().show(*pill, needed - held);
}

void HeroEnchantWindow::close() {
  // Without a parent the list opens at index 0; for a hero that came from the list it opens at
  // index 2.
  if (params_.parent == kHeroListWindow || params_.parent.empty()) {
    return windows().replaceWindow(kHeroListWindow, HeroListParams{.index = params_.parent.empty() ? 0 : 2});
  }
  windows().replaceWindow(params_.parent);
}

}  // namespace tripod
