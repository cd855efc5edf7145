/*
 * Shows the legion in a single list whose first row is its information and whose other rows are
 * its members. Officers also get the applications, the settings and a manage button on each
 * member, while others can only leave. An update draws the rows at once and, for an officer, asks
 * for the number of applications, whose arrival draws them again.
 */
#include "features/legion/ui_main.h"

#include <fmt/core.h>

#include "common/controls/list_screen.h"
#include "common/display/player_row.h"
#include "data/legion_rows.h"
#include "data/tables.h"
#include "features/legion/juntuan_apply.h"
#include "features/legion/juntuan_manage.h"
#include "features/legion/juntuan_member.h"
#include "model/config.h"
#include "model/player.h"
#include "model/role_juntuan.h"
#include "proxy/juntuan_proxy.h"

namespace tripod {
namespace {

/// Leaders and deputy leaders.
constexpr int kLowestOfficer = 2;

}  // namespace

uiMain::uiMain(Client& client) : Page(client, {"brisko/juntuan_main_ui.json", "jt_btn_juntuan", "军团"}) {}

void uiMain::onShow() {
  // Must agree with showRows, which fills row 0 with the information and the rest with members.
  find<TableView>("sv_items").chooseTemplates([](int index) { return index == 0 ? "pnl_info" : "pnl_member"; });
  // Draws the rows rather than calling update, which would ask for the count again each time one
  // arrived.
  listen<LegionApplicationsCounted>([this] { showRows(); });
}

bool uiMain::isOfficer() const {
  const auto& info = player().juntuan.info;
  // Titles 1 and 2 pass; 0 and 3 do not, nor does a player without a legion.
  return info && info->title >= 1 && info->title <= kLowestOfficer;
}

void uiMain::update() {
  if (!player().juntuan.info) return;
  showRows();
  if (isOfficer()) get<JunTuanProxy>().getApplyAmount();
}

void uiMain::showRows() const {
  if (!player().juntuan.info) return;
  const int members = static_cast<int>(player().juntuan.list.size());
  // One row more than there are members, so row 1 is list[0]. The namespace is spelled out because
  // this method's own name hides the free function.
  tripod::showRows(ui(), members + 1, [this](Widget& row, int index) {
    if (index == 0) return fillInfo(row);
    const auto& list = player().juntuan.list;
    // The list is read again as each row is filled, and may by then be shorter than when the rows
    // were counted.
    if (index - 1 < std::ssize(list)) fillMember(row, list[index - 1]);
  });
}

void uiMain::fillInfo(Widget& row) const {
  const LegionInfo& info = *player().juntuan.info;
  const JunTuanExpRow* level = tables().BasicJunTuanExp.find(info.level);
  row.setText("lbl_name", info.guild_name);
  row.setText("lbl_level", info.level);
  row.setText("lbl_owner", info.chairman_name);
  row.setText("lbl_notice", info.notice);
  row.setText("lbl_amount", fmt::format("{}/{}", info.number, level ? level->number : JunTuanExpRow{}.number));
  // Experience still needed for the next level, or 0 when the level has no row.
  row.setText("lbl_exp", fmt::format("{}", level ? level->exp - info.exp : 0));
  const bool officer = isOfficer();
  row.setVisible("btn_list", officer);
  row.setEnabled("btn_list", officer);
  row.setVisible("btn_list/img_tips", officer && player().juntuan.apply_amount > 0);
  // One button serves both uses, and its caption has to match the branch that setUp takes.
  row.setImage("btn_setup/caption_image", officer ? "btn_text_setup.png" : "btn_text_exit.png");
  row.onTap("btn_setup", [this] { setUp(); });
  row.onTap("btn_list", [this] { get<JunTuanProxy>().getApply(); });
}

void uiMain::setUp() const {
  // The title is checked at the tap, so an officer goes to the management popup and is not asked
  // about leaving.
  if (isOfficer()) return get<JunTuanManage>().show();
  confirm("主公，退出军团后不可恢复，确定要退出军团吗？", [this] { get<JunTuanProxy>().quit(); });
}

void uiMain::fillMember(Widget& row, const LegionMember& member) const {
  showPlayerRow(row, client(),
                {.guid = member.playerguid,
                 .name = member.char_name,
                 .level = member.level,
                 .power = member.power,
                 .heroType = member.hero_id},
                {.head = "img_head"});
  row.setText("lbl_devote", fmt::format("{}", member.integral_max));
  row.setText("lbl_place", Config::guild_title(member.title));
  const bool officer = isOfficer();
  row.setVisible("btn_manage", officer);
  row.setEnabled("btn_manage", officer);
  // The guid is copied, as the member list may be replaced before the tap.
  row.onTap("btn_manage", [this, guid = member.playerguid] { get<JunTuanMember>().show(guid); });
}

}  // namespace tripod
