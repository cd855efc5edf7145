/*
 * Hosts the legion pages and redraws the current one when a legion signal arrives, in most cases
 * with a message. The set of pages depends on whether the player has a legion, so the window
 * remembers the state for which it listed them. On entry it compares that with the present state
 * and lists the pages anew if they differ; on exit it forgets it.
 */
#include "features/legion/juntuan_window.h"

#include <fmt/core.h>

#include "common/guide/help_nav_overlay.h"
#include "features/legion/legion_pages.h"
#include "model/player.h"
#include "model/role_juntuan.h"
#include "proxy/juntuan_proxy.h"

namespace tripod {

JuntuanWindow::JuntuanWindow(Client& client) : PageHost(client, kName, "brisko/juntuan_ui.json", "PageView_juntuan") {}

std::vector<Page*> JuntuanWindow::listPages() {
  // Stored together with the listing, so that onEnter() can tell when the pages no longer fit.
  listedForMember_ = player().juntuan.info.has_value();
  return legionPages(client(), *listedForMember_);
}

std::vector<Page*> JuntuanWindow::foreseenPages() const {
  // Works from the present state and leaves listedForMember_ alone, because nothing is listed
  // here.
  return legionPages(client(), player().juntuan.info.has_value());
}

void JuntuanWindow::create(const WindowParams& params) {
  PageHost::create(params);
  listen<LegionApplied>([this] { updateCurrent(); });
  listen<LegionNoticeChanged>([this] { refreshWith("公告保存成功！"); });
  listen<LegionTitleChanged>([this] { updateCurrent(); });
  listen<LegionTitleLowered>([this] { updateCurrent(); });
  listen<LegionMemberFired>([this] { refreshWith("踢出成员成功！"); });
  listen<LegionApplicationHandled>([this] { refreshWith("操作成功！"); });
  listen<LegionDonated>([this](const LegionDonated& donated) {
    refreshWith(fmt::format("捐献成功，增加{}军团经验和贡献！", donated.integral));
  });
  listen<LegionIncenseOffered>(
      [this](const LegionIncenseOffered& offered) { refreshWith(fmt::format("上香成功！获得{}", offered.add_str)); });
  listen<LegionWarStateSaved>([this] { refreshWith("更新参战状态成功！"); });
}

void JuntuanWindow::refreshWith(std::string text) {
  // The page is redrawn before the message is shown.
  updateCurrent();
  tell(std::move(text));
}

void JuntuanWindow::onEnter(const WindowParams& params) {
  showFirstVisitHint();
  // A kick read by the chat, or a legion left under a battle, leaves the pages of another state: they are listed anew.
  if (listedForMember_ && *listedForMember_ != player().juntuan.info.has_value()) {
    params.acceptAny();
    // The old pages go first, then PageHost enters with default parameters. The page asked for may
    // not exist in the new list: a player who has just lost his legion has one page instead of
    // nine.
    dropPages();
    listedForMember_.reset();
    return PageHost::onEnter(UpdateParams{});
  }
  PageHost::onEnter(params);
}

void JuntuanWindow::prepareExit() {
  PageHost::prepareExit();
  // Cleared so that the next entry is not compared with a listing from before the exit.
  listedForMember_.reset();
}

void JuntuanWindow::showFirstVisitHint() const {
  const FingerHint hint{{
      {.x = 550, .y = 690, .tips_y = 100, .text = "主公，军团功能已开启，可以建立自己的军团，或者申请加入其他军团。"},
      {.x = 500,
       .y = 600,
       .tips_y = 100,
       .text = "创建或加入军团后，可以参加军团战，军团副本战斗，还有军团商店可兑换道具。"},
  }};
  get<HelpNavOverlay>().showOnce(GuideProxy::FIRST_JUNTUAN, hint);
}

}  // namespace tripod
