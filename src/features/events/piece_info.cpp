/*
 * Fills the fragment popup for one move and sends its two actions, compose and sell. show() fills
 * the texts, the slots and the price from the move's row and the player's items, then wires the
 * buttons. Both actions close the popup as soon as the request is sent, without waiting for a
 * reply.
 */
#include "features/events/piece_info.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "data/item_rows.h"
#include "data/skill_rows.h"
#include "data/tables.h"
#include "model/player.h"
#include "model/role_items.h"
#include "proxy/piece_proxy.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

constexpr int kSlots = 5;
constexpr double kSlotPitch = 115;
constexpr double kSlotWidth = 100;

/// The left edge of the first slot, for three, four or five fragments.
double firstSlotX(int count) {
  if (count <= 3) return 145;
  return count == 4 ? 90 : 30;
}

}  // namespace

void ccPieceInfo::show(const SkillBook& book) {
  // The move is tested first, so that a book without one does not open the popup.
  if (book.info == nullptr || !open()) return;
  const SkillRow& move = *book.info;
  showMove(move);
  showSlots(move);
  ui().setText("lbl_price", numberToText(static_cast<double>(saleValue(tables(), player().items, move))));
  // The reference is to the move's row, not to the book passed in, so the row must stay in place
  // while the popup can be tapped.
  ui().onTap("btn_sell", [this, &move] { sell(move); });
  ui().onTap("btn_compose", [this, id = move.id] {
    get<PieceProxy>().compose(id);
    hide();
  });
  ui().onTap("btn_close", [this] { hide(); });
}

void ccPieceInfo::showMove(const SkillRow& move) const {
  ui().setText("lbl_name", move.name);
  ui().setTextColor("lbl_name", gradeColor(move.grade));
  ui().setText("lbl_desc", move.fillDesc(1));
  ui().setText("lbl_type", "");
  showIcon(find("img_frame"), move);
  ui().setImage("img_quality", fmt::format("ui_quality_{}.png", move.grade));
  // Only a move with both a chance and a non-zero type gets the first line; the other lines are
  // blanked, so nothing of a move shown earlier stays.
  const bool triggers = move.odds > 0 && move.type != 0;
  for (int line = 1; line <= 4; ++line) {
    Widget& attribute = find(fmt::format("pnl_attr{}", line));
    const bool first = line == 1 && triggers;
    attribute.setText("lbl_caption", first ? "触发几率" : "");
    attribute.setText("lbl_value", first ? numberToText(move.oddsAt(1)) + "%" : "");
  }
}

void ccPieceInfo::showSlots(const SkillRow& move) const {
  const int count = move.group.size();
  for (int slot = 1; slot <= kSlots; ++slot) {
    Widget& holder = find(fmt::format("pnl_slot{}", slot));
    holder.setVisible(slot <= count);
    // Stops before the group is read past its last fragment.
    if (slot > count) continue;
    const int fragment = move.group.at(slot);
    const ItemRow* row = tables().BasicItems.find(fragment);
    // The position set is the slot's middle: slot 3 of 4 lies at 90 + 230 + 50 = 370.
    holder.setX(firstSlotX(count) + kSlotPitch * (slot - 1) + kSlotWidth / 2);
    showIcon(holder, fmt::format("items/4003{}-1.png", slot), row ? row->grade : 0);
    holder.setText("lbl_amount", player().items.getItemAmountById(fragment));
  }
}

void ccPieceInfo::sell(const SkillRow& move) {
  // Worked out again at the tap, so the question names the value of the fragments held then, not
  // the price written at opening.
  const Amount silver = saleValue(tables(), player().items, move);
  confirm(fmt::format("出售该技能所有碎片将获得{}银两，是否全部出售？", silver), [this, id = move.id] {
    get<PieceProxy>().sell(id);
    hide();
  });
}

}  // namespace tripod
