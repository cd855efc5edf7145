/*
 * Shows the sign-in gifts day by day and sends the sign-in when the button is tapped. show()
 * reduces the stored day count to a place from 0 to 6 within the run, and that number decides
 * which gifts are marked as taken, which row is lit as today's and where the list starts.
 */
#include "features/home/qiandao.h"

#include <algorithm>

#include "data/object_row.h"
#include "data/reward_rows.h"
#include "data/tables.h"
#include "engine/widgets/table_view.h"
#include "model/display_item.h"
#include "model/player.h"
#include "model/role.h"
#include "proxy/role_proxy.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

constexpr int kRunLength = 7;
constexpr int kRowsInSight = 4;
constexpr int kPlainGrade = 3;

// Other types give an empty picture name.
std::string currencyPicture(ObjectType type) {
  switch (type) {
    case ObjectType::kGold: return displayCurrency(Currency::kGold, "").picture;
    case ObjectType::kStone: return displayCurrency(Currency::kStone, "").picture;
    case ObjectType::kHonour: return displayCurrency(Currency::kHonour, "").picture;
    default: return "";
  }
}

}  // namespace

void ccQiandao::show() {
  if (!open()) return;
  // A complete run counts as a fresh one.
  const int daysSigned = std::clamp(player().role.sign_in_day, 0, kRunLength) % kRunLength;
  // After 3 signed days the labels read 3 and 4; after 7 the run starts over and they read 0 and
  // 7.
  ui().setText("lbl_days", daysSigned);
  ui().setText("lbl_days_1", kRunLength - daysSigned);

  auto& list = find<TableView>("sv_items");
  // List rows count from 0, the table's from 1.
  list.setRows(tables().BasicDailyReward.size(), [this, daysSigned](Widget& row, int index) {
    fillRow(row, tables().BasicDailyReward[index + 1], daysSigned);
  });
  // With 4 or more days signed, today's gift is the fifth or later and would lie below the rows in
  // sight.
  if (daysSigned >= kRowsInSight) list.scrollToEnd();

  ui().onTap("btn_qiandao", [this] {
    hide();
    get<RoleProxy>().daily();
  });
}

void ccQiandao::fillRow(Widget& row, const DailyRewardRow& gift, int daysSigned) const {
  row.setText("lbl_name", gift.name);
  row.setText("lbl_desc", gift.desc);
  showGiftIcon(row.find("img_item_bg"), gift);
  row.setVisible("img_isget", daysSigned >= gift.day);
  // With 3 days signed, gifts 1 to 3 carry the mark and gift 4 is lit.
  const bool isToday = gift.day == daysSigned + 1;
  row.setVisible("lbl_today", isToday);
  row.setImage("pnl_row", isToday ? "panel_row_lit.png" : "panel_row.png");
}

void ccQiandao::showGiftIcon(Widget& frame, const DailyRewardRow& gift) const {
  // Gifts without an object row, such as currencies, fall through to a picture chosen by type.
  if (const ObjectRow* object = tables().findObject(gift.type, gift.item_id)) return showIcon(frame, *object);
  showIcon(frame, currencyPicture(gift.type), kPlainGrade);
}

}  // namespace tripod
