#include "features/events/claim_list_page.h"

#include "common/controls/list_screen.h"
#include "common/display/progress.h"
#include "features/events/page_parts.h"
#include "proxy/activity_proxy.h"
#include "proxy/reward_proxy.h"
#include "shell/item_icon.h"

namespace tripod {

void ClaimListPage::create() {
  if (list_.banner) ui().setImage("img_banner", list_.banner);
  if (list_.desc) ui().setText("img_banner/lbl_desc", list_.desc);
  if (list_.amount) ui().setText("lbl_amount", list_.amount(player()));
  ui().setText("lbl_time", periodText(player(), list_.event));
}

// Whichever list a claim was made from, the others are drawn afresh when they are next shown. The login days claim
// through "get_reward", on which the rewards window draws its current page afresh.
void ClaimListPage::onShow() {
  listen<RewardRowClaimed>([this] { update(); });
  listen<LevelGiftClaimed>([this] { update(); });
  listen<DailySpendGiftClaimed>([this] { update(); });
}

void ClaimListPage::update() {
  showList(ui(), list_.gifts(player()), [this](Widget& row, const Gift& gift) { fillRow(row, gift); });
}

void ClaimListPage::fillRow(Widget& row, const Gift& gift) {
  row.setText("lbl_name", gift.row->name);
  row.setText("lbl_desc", gift.row->desc);
  showIcon(row.find("img_head"), gift.row->picture(), gift.row->grade);
  if (row.tryFind("lbl_level")) row.setText("lbl_level", gift.require);

  Widget& claim = row.find("btn_get");
  showClaim(claim, row.find("img_get"), gift.state == ClaimState::kClaimed, gift.state == ClaimState::kClaimable);
  claim.onTap([this, id = gift.row->id] { list_.claim(client(), id); });
}

}  // namespace tripod
