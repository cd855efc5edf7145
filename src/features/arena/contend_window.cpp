/*
 * Sets up four entries to other features, each with the player level that opens it. Two entries
 * switch windows directly, and the other two ask a proxy for its data. The locks are worked out on
 * entering, from the player's level at that moment.
 */
#include "features/arena/contend_window.h"

#include <fmt/core.h>

#include "model/config.h"
#include "model/player.h"
#include "proxy/challenge_proxy.h"
#include "proxy/ladder_war_proxy.h"

namespace tripod {
namespace {

/// The fragments' page of the hall, counted from 1, when every earlier page is listed.
constexpr int kFragmentRobbingPage = 8;

}  // namespace

void ContendWindow::onEnter(const WindowParams&) {
  const LevelLimits& gates = Config::level_limit;
  showEntry("pnl_1", gates.ring_contest, [this] { get<ChallengeProxy>().getInfo(); });
  showEntry("pnl_2", gates.arena, [this] { windows().replaceWindow(kArenaWindow); });
  showEntry("pnl_3", gates.fragment_robbing,
            [this] { windows().replaceWindow(kActivityWindow, PageParams::fromOne(kFragmentRobbingPage)); });
  showEntry("pnl_4", gates.ladder_war, [this] { get<LadderWarProxy>().getInfo(); });
}

void ContendWindow::showEntry(std::string_view panel, int gate, std::function<void()> open) const {
  Widget& entry = find(panel);
  // The gate's own level is enough: with a gate of 20, level 19 is locked and level 20 open.
  const bool locked = player().level() < gate;
  entry.find("img_entry").setGrey(locked);
  entry.setVisible("img_level", locked);
  entry.setText("lbl_level", fmt::format("等级{}级开启", gate));
  if (!locked) entry.onTap(std::move(open));
}

}  // namespace tripod
