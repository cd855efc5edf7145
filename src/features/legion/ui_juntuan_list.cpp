/*
 * Lists legions with their level, head and member count, and offers to apply, view, search or
 * found one. The rows and the application line are drawn from the player's legion state, not from
 * what a reply hands over. A fetch therefore ends by drawing both again, and an update with the
 * list already fetched draws them without a request.
 */
#include "features/legion/ui_juntuan_list.h"

#include <fmt/core.h>

#include "common/controls/list_screen.h"
#include "common/display/player_row.h"
#include "data/legion_rows.h"
#include "data/tables.h"
#include "engine/widgets/text_field.h"
#include "features/legion/juntuan_create.h"
#include "features/legion/legion_ladder.h"
#include "model/config.h"
#include "model/player.h"
#include "model/role_juntuan.h"
#include "proxy/juntuan_proxy.h"

namespace tripod {
namespace {

// The first place is tested before the second, and a stored 0 matches no legion. An empty name
// tells fillRow to hide the badge.
std::string badgeOf(const RoleJunTuan& state, int id) {
  if (state.last_1 != 0 && id == state.last_1) return "jt_tz_1.png";
  if (state.last_2 != 0 && id == state.last_2) return "jt_tz_2.png";
  return "";
}

}  // namespace

uiJunTuanList::uiJunTuanList(Client& client)
    : Page(client, {"brisko/juntuan_list_ui.json", "jt_btn_juntuan_list", "军团列表"}) {}

void uiJunTuanList::create() {
  // There is nothing to go back from until a search has narrowed the list, so the button starts
  // hidden and disabled.
  ui().setVisible("btn_show_all", false);
  ui().setEnabled("btn_show_all", false);
  find<TextField>("tf_search").onBegan([this] { ui().setText("tf_search", ""); });
  ui().onTap("btn_search", [this] { search(); });
  ui().onTap("btn_show_all", [this] { showAll(); });
  ui().onTap("btn_create", [this] { found(); });
}

void uiJunTuanList::update() {
  const bool member = player().juntuan.info.has_value();
  ui().setEnabled("btn_create", !member);
  // The first list comes with the overlay, while searches and their reset go without it.
  if (!player().juntuan.listFetched) {
    fetch(std::nullopt, true);
  } else {
    showApplication();
    showRows();
  }
  // On the fetching path showApplication runs only with the reply, so a member's line is emptied
  // here at once.
  if (member) ui().setText("lbl_desc", "");
}

// No name asks for the whole list; a given name asks for a search.
void uiJunTuanList::fetch(const std::optional<std::string>& name, bool overlay) {
  get<JunTuanProxy>().getList(name, bind([this] {
                                showApplication();
                                showRows();
                              }),
                              overlay);
}

void uiJunTuanList::showApplication() const {
  const RoleJunTuan& state = player().juntuan;
  if (state.info) return ui().setText("lbl_desc", "");
  // Emptied when no application is open, so that the name of one that has gone does not stay.
  ui().setText("lbl_desc", state.apply_id > 0 ? fmt::format("当前申请军团：{}", state.apply_name) : "");
}

void uiJunTuanList::showRows() const {
  showList(ui(), player().juntuan.guild_list_info.list,
           [this](Widget& row, const LegionListing& legion) { fillRow(row, legion); });
}

void uiJunTuanList::fillRow(Widget& row, const LegionListing& legion) const {
  const JunTuanExpRow* level = tables().BasicJunTuanExp.find(legion.level);
  row.setText("lbl_name", legion.guild_name);
  row.setText("lbl_level", fmt::format("Lv.{}", legion.level));
  row.setText("lbl_owner", legion.chairman_name);
  // A level without a row falls back on the member limit that a default JunTuanExpRow carries.
  row.setText("lbl_amount", fmt::format("{}/{}", legion.number, level ? level->number : JunTuanExpRow{}.number));
  const std::string badge = badgeOf(player().juntuan, legion.id);
  row.setVisible("img_badge", !badge.empty());
  if (!badge.empty()) row.setImage("img_badge", badge);
  showHeadByHero(row.find("img_head"), tables(), legion.hero_id);
  const bool free = !player().juntuan.info.has_value();
  row.setVisible("btn_apply", free);
  row.setEnabled("btn_apply", free);
  // The id is copied because the tap comes long after this call, when the listing it refers to may
  // have been replaced.
  row.onTap("btn_apply", [this, id = legion.id] { get<JunTuanProxy>().apply(id); });
  row.onTap("btn_view", [this, id = legion.id] { view(id); });
}

void uiJunTuanList::search() {
  const std::string text = find<TextField>("tf_search").text();
  if (!text.empty()) {
    ui().setVisible("btn_show_all", true);
    ui().setEnabled("btn_show_all", true);
  }
  fetch(text, false);
}

// Undoes what a search left behind, both the button and the typed text, before asking for the
// whole list again.
void uiJunTuanList::showAll() {
  ui().setVisible("btn_show_all", false);
  ui().setEnabled("btn_show_all", false);
  find<TextField>("tf_search").setText("");
  fetch(std::nullopt, false);
}

void uiJunTuanList::found() {
  // The button is disabled for members only when update runs, so a legion joined since then is
  // caught here.
  if (player().juntuan.info) return;
  get<JunTuanCreate>().show(bind([this](const std::string& name) { get<JunTuanProxy>().create_guild(name); }));
}

void uiJunTuanList::view(int id) const {
  get<JunTuanProxy>().view(id);
}

}  // namespace tripod
