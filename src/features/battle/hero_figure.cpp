/*
 * Builds one hero's card inside a holder and moves it through a fight. Bars and anger line are
 * read from the hero's record at each redraw, so the record has to change before the redraw is
 * asked for. Movements run on one armature, whose completion and frame events lead to a shared
 * handler that fires the pending callback and then tests for death. The holder's z decides who
 * stands in front: it rises when a move is announced and falls when the charge-up ends.
 */
#include "features/battle/hero_figure.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "engine/actions.h"
#include "engine/armature.h"
#include "engine/stage.h"
#include "engine/widgets.h"
#include "features/battle/record_pictures.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

constexpr int kRestingZ = 1;
constexpr int kActingZ = 100;
constexpr double kNameHeight = 84;
constexpr double kMoveNameHeight = 166;

/// The line across the anger ball at a quarter, a half and three quarters.
struct AngerLine {
  double y;
  double scale;
};
// Entry 0 serves anger from 25, entry 1 from 50 and entry 2 from 75.
constexpr AngerLine kAngerLines[] = {{64, 0.8}, {74, 0.9}, {83, 0.8}};
constexpr double kAngerPerLine = 25;

void writeDown(Label& label, std::string_view text, double maxHeight) {
  label.setText(nameFormat(text));
  // Shrinks but never enlarges: text 112 high under a limit of 84 is drawn at 0.75, text 60 high
  // at 1. The height is read after the new text is set.
  label.setScale(label.size().height > maxHeight ? maxHeight / label.size().height : 1);
}

double percentOf(double part, double whole) {
  // A zero whole gives an empty bar instead of a division by zero, and a negative part counts as
  // 0. Nothing caps the result at 100.
  return whole == 0 ? 0 : std::max(0.0, part / whole * 100);
}

}  // namespace

// Breaks go before each character but the first, so "ABC" takes three lines without a trailing
// break. It works on decoded characters, as breaks between UTF-8 bytes would split the longer
// ones.
std::string nameFormat(std::string_view text) {
  std::u32string lines;
  for (const char32_t character : decodeUtf8(text)) {
    if (!lines.empty()) lines += U'\n';
    lines += character;
  }
  return encodeUtf8(lines);
}

// The hero and the holder are kept by reference and must outlive the figure. The card's reference
// is taken before its pointer is moved into the bone, so later code has to use pnl_head_, not
// head.
HeroFigure::HeroFigure(const combat::BattleHero& hero, Widget& holder, std::shared_ptr<Widget> head,
                       double soldierLimit)
    : hero_(hero),
      soldier_limit_(soldierLimit),
      holder_(holder),
      effects_(holder.find("pnl_hit_effect")),
      armature_(holder.addChild(holder.stage().make<Armature>("combat_ani_v1"), kRestingZ)),
      pnl_head_(*head) {
  // The movements are made for a hero who faces up. The defender's are mirrored, and its card mirrored back.
  const bool isAttacker = hero.camp == combat::Camp::kAttacker;
  const double facing = isAttacker ? 1 : -1;
  armature_.setScale(1, facing);
  head->setScale(1, facing);
  armature_.setPosition(effects_.position());
  armature_.setSpeed(fx::kAniSpeed);
  armature_.bone("pnl_head").setDisplay(std::move(head));
  // A hit may reach endReaction twice, by its frame event and by completion. The second call finds
  // no callback left and, for a fallen hero, a card already buried.
  armature_.onComplete([this] { endReaction(); });
  armature_.onFrameEvent([this](const std::string& event) {
    if (event == "heroHitEnd") endReaction();
    if (event == "heroHitEnd" || event == "heroAttackEnd") armature_.stop();
  });

  if (!isAttacker) pnl_head_.setImage("combat_card_back_foe.png");
  showRecordIcon(pnl_head_.find("img_head"), fmt::format("items/{}-2.png", hero.data.icon));
  pnl_head_.setTextColor("lbl_name", gradeColor(hero.data.grade));
  writeDown(pnl_head_.find<Label>("lbl_name"), hero.data.name, kNameHeight);
  pnl_head_.setVisible("img_skill", false);
  updateHeroDisplay();
}

void HeroFigure::updateHeroDisplay() const {
  // Rounding up keeps a living hero's bar from looking empty: 1 health of 1000 is 0.1 percent and
  // shows as 1.
  pnl_head_.setPercent("LoadingBar_hp", std::ceil(percentOf(hero_.hp, hero_.max_hp)));
  showAnger();

  const bool leadsSoldiers = hero_.soldier_kind != Arm::kNone;
  pnl_head_.setVisible("img_soldier", leadsSoldiers);
  if (leadsSoldiers) pnl_head_.setImage("img_soldier", soldierBadge(hero_.soldier_kind));
  pnl_head_.setPercent("LoadingBar_solider", leadsSoldiers ? percentOf(hero_.data.soldier_number, soldier_limit_) : 0);
}

void HeroFigure::showAnger() const {
  pnl_head_.setPercent("LoadingBar_spirit", hero_.anger);
  Widget& line = pnl_head_.find("img_line");
  line.setVisible(hero_.anger >= kAngerPerLine && hero_.anger < combat::kFullAnger);
  if (!line.isVisible()) return;
  // Anger of 60 gives 2.4, cut to 2, so entry 1: y 74 and scale 0.9. Below 25 the index would be
  // negative, which the visibility test above rules out.
  const AngerLine& level = kAngerLines[static_cast<int>(hero_.anger / kAngerPerLine) - 1];
  line.setY(level.y);
  line.setScale(level.scale);
}

void HeroFigure::announce(std::string_view move) {
  holder_.setZ(kActingZ);
  pnl_head_.setVisible("img_skill", !move.empty());
  writeDown(pnl_head_.find<Label>("img_skill/lbl_name"), move, kMoveNameHeight);
}

Armature& HeroFigure::chargeUp(std::string_view animation, const fx::Ended& ended) {
  raiseWeapon();
  // The card is put back to rest before the caller's callback runs, so that callback may announce
  // another move.
  Armature& charge = fx::showChargeUp(armature_.bone("pnl_in"), animation, [this, ended](const Armature& effect) {
    pnl_head_.setVisible("img_skill", false);
    holder_.setZ(kRestingZ);
    if (ended) ended(effect);
  });
  charge.setScale(1, armature_.scale().y);
  return charge;
}

void HeroFigure::raiseWeapon() {
  armature_.play("attack_1");
}

Armature& HeroFigure::recoil(fx::Ended ended) {
  // Without a new callback, one still pending stays and fires when this movement ends.
  if (ended) reaction_ended_ = std::move(ended);
  // A blow moves a figure that a stratagem holds, as it moves any other.
  armature_.resume();
  armature_.play("hit");
  return armature_;
}

void HeroFigure::brighten() {
  armature_.resume();
  armature_.play("hit_2");
}

void HeroFigure::endReaction() {
  // The callback is taken out before it runs, so it can start another recoil with its own callback
  // without losing it.
  if (const auto ended = std::exchange(reaction_ended_, nullptr)) ended(armature_);
  checkDeath();
}

void HeroFigure::freeze(bool frozen) {
  const auto hold = [frozen](Node& node) {
    if (auto* animation = dynamic_cast<Armature*>(&node)) {
      frozen ? animation->pause() : animation->resume();
    } else {
      frozen ? node.pauseActions() : node.resumeActions();
    }
  };
  hold(armature_);
  for (const auto& shown : effects_.children()) hold(*shown);
}

bool HeroFigure::isBuried() const {
  // The hidden card is itself the record of a burial, which lets checkDeath run after every
  // reaction and still show only one grave.
  return !pnl_head_.isVisible();
}

void HeroFigure::checkDeath() {
  if (hero_.alive() || isBuried()) return;
  pnl_head_.setVisible(false);
  // Markers hang on the effects node, not on the card, so hiding the card would leave them
  // standing.
  for (const auto marker : {fx::Marker::kDamageOverTime, fx::Marker::kStun, fx::Marker::kSilence}) {
    fx::setMarker(effects_, marker, false);
  }
  fx::showDeath(holder_);
}

}  // namespace tripod
