/*
 * Draws the rows that the legion's rankings and member view have in common; the callers prepare
 * the texts, ranks and badges. The name announced on closing comes with the ladder, so that it can
 * differ between uses.
 */
#include "features/legion/legion_ladder.h"

#include "base/numbers.h"
#include "common/controls/list_screen.h"
#include "common/display/player_row.h"
#include "model/formatters.h"

namespace tripod {

LegionLadder::LegionLadder(Client& client) : Popup(client, "brisko/juntuan_tz_ladder_ui.json") {}

void LegionLadder::show(Ladder ladder) {
  if (!open()) return;
  // Kept in the popup, as onClosed() runs when the ladder is gone.
  closing_ = ladder.closing;
  ui().setText("lbl_title", ladder.title);
  showList(ui(), "pnl_ladder", std::move(ladder.rows), [this](Widget& row, const LadderRow& entry) {
    // A row without a player, such as a legion, has guid 0 and is filled by hand, without the guid
    // that showPlayerRow() is given.
    if (entry.guid != 0) {
      showPlayerRow(row, client(),
                    {.guid = entry.guid,
                     .name = entry.name,
                     .level = entry.level,
                     .power = entry.power,
                     .heroType = entry.heroType});
    } else {
      row.setText("lbl_name", entry.name);
      row.setText("lbl_level", levelText(entry.level));
      row.setText("lbl_power", numberToText(entry.power));
      showHeadByHero(row.find("pnl_head"), tables(), entry.heroType);
    }
    row.setVisible("lbl_ladder", !entry.rank.empty());
    row.setText("lbl_ladder", entry.rank);
    row.setText("lbl_hurt", entry.note);
    // An empty badge hides the image and skips setImage(), which would otherwise get an empty file
    // name.
    row.setVisible("img_badge", !entry.badge.empty());
    if (!entry.badge.empty()) row.setImage("img_badge", entry.badge);
  });
}

void LegionLadder::onClosed() {
  announce(closing_);
}

}  // namespace tripod
