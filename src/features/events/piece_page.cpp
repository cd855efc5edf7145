/*
 * Lists the moves of which the player holds fragments, and locks the whole page below the level
 * for robbing. A cell's button acts on the book, while the rest of the cell opens the fragment
 * popup. update() rebuilds the list from the player's items each time, so no state is kept here.
 */
#include "features/events/piece_page.h"

#include <fmt/core.h>

#include "common/controls/list_screen.h"
#include "common/guide/help_nav_overlay.h"
#include "data/skill_rows.h"
#include "engine/widgets/button.h"
#include "features/events/piece_info.h"
#include "features/events/piece_rob_window.h"
#include "model/config.h"
#include "model/player.h"
#include "proxy/piece_proxy.h"
#include "shell/item_icon.h"
#include "shell/message_box.h"

namespace tripod {

void PiecePage::create() {
  ui().onTap("pnl_lock", [] {});
}

void PiecePage::update() {
  const bool locked = player().level() < Config::level_limit.fragment_robbing;
  ui().setVisible("pnl_lock", locked);
  ui().setEnabled("pnl_lock", locked);
  // While locked, neither the list is filled nor the first-visit hint used up.
  if (locked) return;
  const std::vector<SkillBook> books = skillBooks(player());
  ui().setVisible("lbl_desc", books.empty());
  showList(ui(), books, [this](Widget& cell, const SkillBook& book) { fillCell(cell, book); });
  showFirstVisitHint();
}

void PiecePage::fillCell(Widget& cell, const SkillBook& book) const {
  cell.setText("lbl_name", book.info->name);
  cell.setText("lbl_amount", fmt::format("{}/{}", book.amount, book.info->group.size()));
  showIcon(cell.find("img_icon"), *book.info);
  auto& action = cell.find<Button>("btn_rob");
  action.setCaptionImage(book.isComplete() ? "btn_text_compose.png" : "btn_text_rob.png");
  // The book is captured by value, because the list it comes from is gone once update() returns.
  action.onTap([this, book] { act(book); });
  cell.onTap([this, book] { get<ccPieceInfo>().show(book); });
}

void PiecePage::act(const SkillBook& book) const {
  // The same test chooses the button's caption in fillCell(); the two must agree, or the button
  // would do something other than it says.
  if (book.isComplete()) return get<PieceProxy>().compose(book.skill_id);
  get<PieceProxy>().getList(book.skill_id);
}

void PiecePage::showFirstVisitHint() const {
  const Advice advice{
      .x = 100, .y = 467, .tips_y = 100, .text = "主公，这里掠夺缺少的技能碎片，当碎片收集齐后，可以进行技能合成。"};
  get<HelpNavOverlay>().showOnce(GuideProxy::FIRST_PIECE_FIGHT, FingerHint{{advice}});
}

}  // namespace tripod
