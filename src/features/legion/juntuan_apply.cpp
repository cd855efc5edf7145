/*
 * Lists the applicants handed to show and sends the player's answer for each through the proxy. A
 * tap on a button leaves the row in place; it goes when LegionApplicationHandled comes back with
 * its id. The popup works on its own list_, from which showRows rebuilds the rows after a removal.
 */
#include "features/legion/juntuan_apply.h"

#include <algorithm>

#include "common/controls/list_screen.h"
#include "common/display/player_row.h"
#include "features/legion/legion_moments.h"

namespace tripod {

JunTuanApply::JunTuanApply(Client& client) : Popup(client, "brisko/juntuan_tz_apply_list_ui.json") {}

void JunTuanApply::show(std::vector<LegionApplication> list) {
  if (!open()) return;
  list_ = std::move(list);
  listen<LegionApplicationHandled>([this](const LegionApplicationHandled& handled) { remove(handled.id); });
  showRows();
}

void JunTuanApply::showRows() {
  showList(ui(), "pnl_ladder", list_, [this](Widget& row, const LegionApplication& applicant) {
    showPlayerRow(row, client(),
                  {.guid = applicant.playerguid,
                   .name = applicant.char_name,
                   .level = applicant.level,
                   .power = applicant.power,
                   .heroType = applicant.hero_id},
                  {.head = "ImageView_9009"});
    // The id is captured by value, as erasing from list_ shifts the applicants behind it.
    row.onTap("btn_agree", [this, id = applicant.id] { get<JunTuanProxy>().apply_manage(id, 1); });
    row.onTap("btn_refuse", [this, id = applicant.id] { get<JunTuanProxy>().apply_manage(id, 2); });
  });
}

void JunTuanApply::remove(int id) {
  const auto handled = std::ranges::find(list_, id, &LegionApplication::id);
  // An id that is not in the list changes nothing.
  if (handled == list_.end()) return;
  list_.erase(handled);
  showRows();
}

void JunTuanApply::onClosed() {
  announce(kLegionPopupClosed);
}

}  // namespace tripod
