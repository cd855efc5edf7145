/*
 * Fills the popup from the player's legion info and adapts it to his title. Saving sends the
 * notice and waits for LegionNoticeChanged to close the popup, while leaving asks first, sends the
 * request and closes at once.
 */
#include "features/legion/juntuan_manage.h"

#include "engine/widgets/text_field.h"
#include "features/legion/legion_moments.h"
#include "model/player.h"
#include "model/role_juntuan.h"
#include "proxy/juntuan_proxy.h"

namespace tripod {

JunTuanManage::JunTuanManage(Client& client) : Popup(client, "brisko/juntuan_manage_ui.json") {}

void JunTuanManage::show() {
  const auto& info = player().juntuan.info;
  // The info is checked before open(), so without a legion the popup does not appear.
  if (!info || !open()) return;
  const bool leader = info->title == 1;
  // Title 2 may save the notice, yet sees the exit caption, as dismissing belongs to title 1.
  const bool officer = info->title == 1 || info->title == 2;
  // The notice is typed in the layout's own type size: at a size of one point nobody could read what he types.
  auto& notice = find<TextField>("tf_notice");
  notice.setText(info->notice);
  notice.setEnabled(officer);
  ui().setText("lbl_name", info->guild_name);
  ui().setImage("btn_dismiss/caption_image", leader ? "btn_text_dismiss.png" : "btn_text_exit.png");
  ui().setVisible("btn_save", officer);
  ui().setEnabled("btn_save", officer);
  ui().onTap("btn_save", [this] { save(); });
  ui().onTap("btn_dismiss", [this] { leave(); });
  listen<LegionNoticeChanged>([this] { hide(); });
}

void JunTuanManage::save() const {
  const std::string text = find<TextField>("tf_notice").text();
  // An empty notice is not sent, and the popup stays open.
  if (!text.empty()) get<JunTuanProxy>().changeNotice(text);
}

void JunTuanManage::leave() {
  // Read afresh at the tap, since the title may have changed since show().
  const auto& info = player().juntuan.info;
  if (!info) return;
  if (info->title == 1) {
    return confirm("主公，军团解散后不可恢复，确定要解散军团吗？", [this] {
      get<JunTuanProxy>().dismiss();
      hide();
    });
  }
  confirm("主公，退出军团后不可恢复，确定要退出军团吗？", [this] {
    get<JunTuanProxy>().quit();
    hide();
  });
}

void JunTuanManage::onClosed() {
  announce(kLegionPopupClosed);
}

}  // namespace tripod
