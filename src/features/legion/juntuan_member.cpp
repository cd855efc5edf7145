/*
 * Shows one member and offers the actions that the two titles allow. The popup keeps the member's
 * guid, not a pointer, and looks him up again for each redraw and promotion. The buttons send
 * requests through the proxy; the replies then redraw the popup or close it.
 */
#include "features/legion/juntuan_member.h"

#include <fmt/core.h>

#include "features/legion/legion_moments.h"
#include "model/config.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_juntuan.h"
#include "proxy/juntuan_proxy.h"

namespace tripod {
namespace {

constexpr int kLeader = 1;
constexpr int kDeputy = 2;
constexpr int kRecruit = 4;

}  // namespace

JunTuanMember::JunTuanMember(Client& client) : Popup(client, "brisko/juntuan_member_ui.json") {}

void JunTuanMember::show(Guid member) {
  if (!player().juntuan.member(member) || !open()) return;
  member_ = member;
  ui().onTap("btn_up", [this] { promote(); });
  ui().onTap("btn_down", [this] { get<JunTuanProxy>().titleDown(member_); });
  ui().onTap("btn_dismiss", [this] { kick(); });
  listen<LegionTitleChanged>([this](const LegionTitleChanged& changed) {
    // A reply with data set closes the popup; any other redraws the member with his new title.
    if (changed.data) return hide();
    update();
  });
  listen<LegionTitleLowered>([this] { update(); });
  listen<LegionMemberFired>([this] { hide(); });
  update();
}

void JunTuanMember::update() {
  const LegionMember* member = player().juntuan.member(member_);
  // A member who has left the list is no longer there to promote, demote or kick.
  if (!member) return hide();
  ui().setText("lbl_name", member->char_name);
  ui().setText("lbl_place", Config::guild_title(member->title));
  ui().setText("lbl_devote", fmt::format("{}", member->integral_max));
  updateBtn();
}

void JunTuanMember::updateBtn() const {
  const auto& info = player().juntuan.info;
  const LegionMember* member = player().juntuan.member(member_);
  // A smaller title ranks higher. Without legion info the player counts as a recruit, which fails
  // mine < 3 and hides all three buttons.
  const int mine = info ? info->title : kRecruit;
  const int theirs = member ? member->title : 0;
  const bool manages = member && mine < 3 && mine < theirs && member_ != player().role.guid;
  // A deputy may promote only from two ranks below: with mine 2, a title of 4 gives 4 - 2 = 2 and
  // shows the button, a title of 3 gives 1 and hides it. The leader has no such limit.
  const bool up = manages && (mine == kLeader || theirs - mine > 1);
  // Title 4 is the lowest, so it cannot be lowered further.
  const bool down = manages && theirs < kRecruit;
  const bool kick = manages && (mine == kLeader || mine == kDeputy);
  for (const auto& [name, shown] : {std::pair{"btn_up", up}, {"btn_down", down}, {"btn_dismiss", kick}}) {
    ui().setVisible(name, shown);
    ui().setEnabled(name, shown);
  }
}

void JunTuanMember::promote() const {
  const LegionMember* member = player().juntuan.member(member_);
  if (!member) return;
  // Raising a deputy replaces the leader, as the question says, so this promotion alone asks
  // first.
  if (member->title == kDeputy) {
    return confirm("是否确定更换军团长？", [this] { get<JunTuanProxy>().titleUp(member_); });
  }
  get<JunTuanProxy>().titleUp(member_);
}

void JunTuanMember::kick() const {
  confirm("是否确定踢出该成员？", [this] { get<JunTuanProxy>().fired(member_); });
}

void JunTuanMember::onClosed() {
  announce(kLegionPopupClosed);
}

}  // namespace tripod
