/*
 * Shows the current realm in the header and the whole list below it. A tap on a row reports the
 * choice by signal and closes the popup.
 */
#include "features/login/realm_list.h"

#include "engine/widgets/table_view.h"

namespace tripod {
namespace {

void showRealm(Widget& row, std::string_view badge, const RealmInfo& realm) {
  row.setText("lbl_server_name", realm.name);
  // Every realm that is not new gets the hot badge.
  row.setImage(badge, realm.isNew() ? "login_realm_item_new.png" : "login_realm_item_hot.png");
}

}  // namespace

void RealmList::show(const std::vector<RealmInfo>& list, const std::optional<RealmInfo>& selected_realm) {
  // Both arguments are captured by value, so the caller may change its own list meanwhile.
  openSoon([this, list, selected_realm] {
    fillHeader(selected_realm);
    fillList(list);
  });
}

void RealmList::fillHeader(const std::optional<RealmInfo>& selected_realm) {
  Widget& header = find("ImageView_202989");
  header.setVisible("ImageView_202991", selected_realm.has_value());
  if (!selected_realm) return header.setText("lbl_server_name", "未登录过任何服务器");
  showRealm(header, "ImageView_202991", *selected_realm);
  // Keeps the present realm: the popup closes without a `RealmChosen`.
  header.onTap([this] { hide(); });
}

void RealmList::fillList(const std::vector<RealmInfo>& list) {
  auto& table = find<TableView>("sv_servers");
  table.onRowTap([this, list](int index) {
    // The index fits because rows and taps use copies of the same list.
    signals().emit(RealmChosen{list[index]});
    hide();
  });
  table.setRows(std::ssize(list), [list](Widget& row, int index) { showRealm(row, "ImageView_202990", list[index]); });
}

}  // namespace tripod
