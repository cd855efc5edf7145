/*
 * Shows a move, given directly or as a hero's innate one, and offers to change or upgrade it.
 * `show` settles which move is meant, `showMove` fills the card, and `offerActions` sets up the
 * two buttons from where the move is worn. Both buttons open another window and then close this
 * popup.
 */
#include "common/popups/zhaoshi_info.h"

#include "base/numbers.h"
#include "common/display/info_card.h"
#include "common/popups/hero_detail.h"
#include "model/hero.h"
#include "model/skill.h"
#include "shell/params/lineup_params.h"
#include "shell/params/move_params.h"

namespace tripod {
namespace {

/// The lineup's first move slot and a hero's innate move keep the screen beneath for the way back.
constexpr int kKeepingSlot = 1;

}  // namespace

void ccZhaoShiInfo::show(const MoveInfoParams& params) {
  const auto* hero = std::get_if<std::shared_ptr<const cHero>>(&params.skill);
  const auto* move = std::get_if<std::shared_ptr<const cSkill>>(&params.skill);
  // A null hero or move is turned away before `open`, so no empty card appears.
  if ((hero && !*hero) || (move && !*move) || !open()) return;
  const cSkill shown = hero ? (*hero)->innateSkill() : **move;
  showMove(shown);
  offerActions(params, shown);
}

void ccZhaoShiInfo::showMove(const cSkill& move) {
  showInfoCard(ui(), move, "ImageView_309");
  const SkillRow& type = move.info();
  // A move with odds of 0 or of type 0 shows no chance; its text is still set below but stays
  // hidden.
  const bool chance = type.odds > 0 && type.type != 0;
  ui().setVisible("lbl_odds_name", chance);
  ui().setVisible("lbl_odds", chance);
  ui().setText("lbl_odds", numberToText(type.oddsAt(move.level())) + "%");
}

void ccZhaoShiInfo::offerActions(const MoveInfoParams& params, const cSkill& move) {
  const auto* hero = std::get_if<std::shared_ptr<const cHero>>(&params.skill);
  // For a hero the hero's own id decides, not that of the innate move.
  const bool owned = hero ? (*hero)->id() != 0 : move.id() != 0;

  auto& change = find("btn_change");
  change.setVisible(owned);
  // An innate move cannot be swapped, nor can one from the list, whose slot is 0.
  change.setEnabled(owned && !hero && params.slot > 0 && params.parent == kLineupWindow);
  change.onTap([this, slot = ChangeParams{params.index, params.slot}] {
    windows().replaceWindow(kMoveSelectWindow, slot, Leave::kKeep);
    hideAtOnce();
  });

  auto& enchant = find("btn_enchant");
  enchant.setVisible(owned);
  enchant.setEnabled(owned);
  // `hero` stays 0 for a move given directly.
  const MoveEnchantParams subject{.parent = params.parent, .id = move.id(), .hero = hero ? (*hero)->id() : 0};
  // For example, a move in slot 2 removes the screen beneath, while one in slot 1 keeps it.
  const bool keeps = hero || params.slot == kKeepingSlot;
  enchant.onTap([this, subject, keeps] {
    if (keeps && get<ccHeroDetail>().display()) get<ccHeroDetail>().hideAtOnce();
    windows().replaceWindow(kMoveEnchantWindow, subject, keeps ? Leave::kKeep : Leave::kRemove);
    hideAtOnce();
  });
}

}  // namespace tripod
