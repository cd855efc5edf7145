/*
 * Presents a gained hero as a chain of steps. `show` sets up the buttons when the popup opens;
 * `update` clears the previous result and plays the summoning, whose end calls `reveal`. That
 * either offers the buttons at once or starts the roulette, and then `stopRoulette` offers them.
 * `data_` is empty for a hero shown without a draw, so the steps that read it run behind a check
 * of it, or after a step that made one.
 */
#include "common/popups/get_hero.h"

#include <fmt/core.h>

#include "common/display/recruit_price.h"
#include "data/hero_rows.h"
#include "data/item_rows.h"
#include "data/tables.h"
#include "engine/actions.h"
#include "engine/armature.h"
#include "engine/stage.h"
#include "engine/widgets/image_view.h"
#include "model/config.h"
#include "model/formatters.h"
#include "model/player.h"
#include "model/role.h"
#include "proxy/shop_proxy.h"
#include "shell/item_icon.h"
#include "shell/reward_popups.h"
#include "shell/sound_switches.h"

namespace tripod {
namespace {

constexpr int kCells = 6;
constexpr int kFullTurns = 3;
constexpr double kTickSeconds = 0.1;
constexpr auto kPriceIcon = "ImageView_124442";

std::string cellName(int cell) {
  return fmt::format("pnl_list/pnl_item_{}", cell);
}

/// The light around a hero; brighter than the colour of his name.
Color lightOf(int grade) {
  constexpr Color kLights[] = {{255, 226, 170}, {120, 255, 140}, {90, 200, 255}, {220, 120, 255}, {255, 150, 60}};
  // Grades outside 1 to 5 take the nearest end: 0 gives the first light, 7 the last.
  return kLights[std::clamp<int>(grade, 1, std::size(kLights)) - 1];
}

}  // namespace

ShownHero ShownHero::of(const HeroRow& row) {
  return {row.icon, row.name, row.grade, row.sound};
}

ccGetHero::ccGetHero(Client& client) : Popup(client, "brisko/get_hero_ui.json", {.animated = false}) {}

void ccGetHero::show(ShownHero hero, std::optional<Recruitment> data) {
  if (open()) {
    // Read once on opening and kept for the further draws made while the popup stays up.
    discount_ = recruitDiscount(player());
    if (!data) find("btn_exit").setX(kDesignSize.center().x);
    ui().onTap("btn_again", [this] { recruitAgain(); });
    ui().onTap("btn_exit", [this] {
      hide();
      signals().emit(HeroResultClosed{});
    });
  }
  // Runs whether or not `open` succeeded, which is how a displayed popup takes the next result.
  update(std::move(hero), std::move(data));
}

void ccGetHero::update(ShownHero hero, std::optional<Recruitment> data) {
  hero_ = std::move(hero);
  data_ = std::move(data);
  // A roulette still running would go on ticking and read the new `data_`, which may be empty.
  scheduler_.cancel();
  highlight(0);
  for (const char* name : {"btn_exit", "btn_again", "lbl_desc", "lbl_desc_1", "pnl_hero"}) ui().setVisible(name, false);
  playSummoning();
}

void ccGetHero::playSummoning() {
  auto& summoning = find<Armature>("ani_summon");
  const auto beam = stage().make<ImageView>("hire_beam.png");
  beam->setAnchor({0.5, 0});
  beam->setTint(lightOf(hero_.grade));
  summoning.bone("beam").setDisplay(beam);
  summoning.setVisible(true);
  summoning.onComplete(bind([this] { reveal(); }));
  summoning.play();
}

void ccGetHero::reveal() {
  ui().setVisible("ani_summon", false);
  presentHero();
  ui().setVisible("pnl_list", hasRoulette());
  if (hasRoulette()) return startRoulette();

  ui().setVisible("btn_exit", true);
  if (data_) {
    offerAgain(true);
    if (player().role.guideFinished()) showFragments();
  }
  announce("shop_hire_completed");
}

void ccGetHero::presentHero() {
  if (!hero_.sound.empty()) se().play("sounds/hire/" + hero_.sound + ".mp3");
  ui().setVisible("pnl_hero", true);
  ui().setImage("img_hero", largePicture(hero_.icon));
  ui().setText("pnl_hero/lbl_name", hero_.name);
  ui().setImage("img_quality", qualityPicture(hero_.grade));
  ui().setVisible("lbl_desc", hero_.amount.has_value());
  ui().setText("lbl_desc", fmt::format("已拥有此英雄，获得{}个碎片", hero_.amount.value_or(0)));

  find("ani_aura").setTint(lightOf(hero_.grade));
  find<Armature>("ani_burst").play();
  // The figure steps forward out of the light, and its grade is stamped beside the name.
  Widget& figure = find("pnl_figure");
  figure.setScale(0.6);
  figure.runAction(act::easeElasticOut(act::scaleTo(0.9, 1), 0.6));
  Widget& stamp = find("pnl_stamp");
  stamp.setScale(5);
  stamp.setOpacity(0);
  // The stamp waits 0.35 s unseen, then shrinks from five times its size within 0.2 s while fading
  // in over the first 0.1 s, so it lands at 0.55 s.
  stamp.runAction(
      act::sequence({act::delay(0.35), act::spawn({act::fadeIn(0.1), act::easeIn(act::scaleTo(0.2, 1), 2)})}));
}

bool ccGetHero::hasRoulette() const {
  // An index outside 1 to 6 means no roulette, as no cell could be its winner.
  return data_ && !data_->chips_list.empty() && data_->chip_index >= 1 && data_->chip_index <= kCells;
}

void ccGetHero::startRoulette() {
  const Table<ChipOffer> offers(data_->chips_list);
  for (int number = 1; number <= kCells; ++number) {
    Widget& cell = find(cellName(number));
    cell.setVisible(offers.find(number) != nullptr);
    showIcon(cell.find("item_bg"), tables().BasicItems[offers[number].item_id]);
    cell.setText("lbl_amount", offers[number].number);
  }
  scheduler_ = every(kTickSeconds, [this, tick = 0]() mutable {
    highlight(tick % kCells + 1);
    // The count ends on the winner. With `chip_index` 4 it stops at 3 * 6 + 4 = 22 ticks, about
    // 2.2 s; the last highlight was made with `tick` at 21, and 21 % 6 + 1 is cell 4.
    if (++tick == kFullTurns * kCells + data_->chip_index) stopRoulette();
  });
}

void ccGetHero::stopRoulette() {
  // Cancelled from within its own last tick, so the highlight stays on the winner.
  scheduler_.cancel();
  ui().setVisible("btn_exit", true);
  showFragments();
  offerAgain(false);
  showRecruitToken(find("btn_again"), kPriceIcon, player(), data_->type);
  ui().setText("lbl_desc_1", guaranteeText(player()));
  ui().setVisible("lbl_desc_1", data_->type == kPremiumOffer);
}

void ccGetHero::showFragments() {
  if (!data_->gains.inc_chips.empty()) get<GetItem>().show(data_->gains.inc_chips);
}

void ccGetHero::highlight(int cell) {
  for (int number = 1; number <= kCells; ++number) {
    // Cell 0 matches no number, so it clears them all.
    find(cellName(number)).setVisible("item_bg_selected", number == cell);
  }
}

void ccGetHero::offerAgain(bool everyKindShortened) {
  showRecruitPrice(find("btn_again"), kPriceIcon, player(), data_->type, discount_);
  if (everyKindShortened) {
    // Comes after `showRecruitPrice`, so that the shortened price is the one that stays.
    ui().setText("btn_again/lbl_price", numberFormat1(discount_.of(player().config.twisted_req[data_->type])));
    discount_.showBadge(find("btn_again"));  // beside the shortened price
  }
  ui().setVisible("btn_again", true);
}

void ccGetHero::recruitAgain() {
  highlight(0);
  // Hidden so that a second tap cannot ask for another draw meanwhile; `offerAgain` brings it back
  // once the next result has been presented.
  ui().setVisible("btn_again", false);
  get<ShopProxy>().twisted(data_->type);
}

void ccGetHero::onClosed() {
  // Stopped first, since the guide's next step may start a sound of its own.
  se().stop();
  announce("get_hero_close");
}

}  // namespace tripod
