/*
 * Shows the rings of one tier and redraws them every second, so that the time left and the prize
 * follow the clock. Tabs, ring updates and hay purchases go through catalogChange, which also
 * refreshes the hay count, while the tick rebuilds just the rows. Each redraw works from the
 * player's data and the current time. A challenge goes to the proxy, and its reply opens the
 * battle.
 */
#include "features/ring/leitai_window.h"

#include <fmt/core.h>

#include "common/controls/list_screen.h"
#include "common/display/player_row.h"
#include "common/guide/help_nav_overlay.h"
#include "model/config.h"
#include "model/formatters.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_leitai.h"
#include "proxy/challenge_proxy.h"
#include "proxy/friend_proxy.h"
#include "proxy/guide_proxy.h"
#include "proxy/shop_proxy.h"
#include "shell/item_icon.h"
#include "shell/params/battle_params.h"

namespace tripod {

void LeiTaiWindow::create(const WindowParams&) {
  tabs_.attach(
      ui(), [this](int tier) { catalogChange(tier); }, "btn_page", 1);
  listen<RingsUpdated>([this] { catalogChange(tier_); });
  listen<HayBought>([this] { catalogChange(tier_); });
  every(1, [this] { showTime(); });
}

void LeiTaiWindow::onEnter(const WindowParams& params) {
  // The feature-unlock popup names a page, and the rings have none.
  params.accept<PageParams>();
  showBars();
  catalogChange(tier_);
  showFirstVisitHint();
}

void LeiTaiWindow::catalogChange(int tier) {
  ui().setText("lbl_junliang", fmt::format("军粮：{}/{}", player().role.hay, player().config.max_hay));
  // The tier is brought into 1 to 4, so 0 becomes 1 and 7 becomes 4. It is stored before the rows
  // are drawn, as showTime filters by tier_.
  tier_ = std::clamp(tier, 1, kTiers);
  tabs_.select(tier_);
  showTime();
}

void LeiTaiWindow::showTime() const {
  std::vector<Ring> rings;
  for (const Ring& ring : player().leitai.info) {
    if (ring.catalog == tier_) rings.push_back(ring);
  }
  showList(ui(), std::move(rings), [this](Widget& row, const Ring& ring) { fillRow(row, ring); });
}

void LeiTaiWindow::fillRow(Widget& row, const Ring& ring) const {
  const Config& config = player().config;
  const Seconds now = player().now();
  row.setImage("ImageView_77387", fmt::format("leitai_title_{}.png", std::clamp(ring.catalog, 1, kTiers)));
  row.setText("lbl_gold_1_Copy0", ring.fee);
  row.setText("lbl_add_gold", config.challenge_time_add.additions[ring.catalog]);
  Widget& head = row.find("img_head");
  // Takes the id by value, since the row's ring belongs to a list that is built anew every second.
  row.onTap("btn_fight", [this, id = ring.id] { challenge(id); });

  // A guid of 0 or less means that nobody holds the ring. The row then shows level 0, no wins, no
  // time and the ring's plain reward in place of the holder's prize.
  const bool held = ring.playerguid > 0;
  // A held ring can come without a hero id, and it then gets the empty icon too.
  if (held && ring.hero_id) {
    showHeadByHero(head, tables(), *ring.hero_id);
  } else {
    showEmptyIcon(head);
  }
  row.onTap("img_head", [this, &head, guid = ring.playerguid] {
    if (guid > 0) get<FriendProxy>().look(guid, &head);
  });
  row.setText("lbl_name", held ? ring.char_name : "无人占领");
  row.setText("lbl_level", levelText(held ? ring.hero_level : 0));
  row.setText("lbl_amount", held ? ring.win : 0);
  const Seconds left = held ? ring.leftAt(config, now) : 0;
  // A held ring whose time is up shows the same zeros as a free one, but still names its holder.
  row.setText("lbl_amount_Copy0", left > 0 ? numberToTime(left) : "00:00:00");
  row.setText("lbl_gold_1", held ? ring.prizeAt(config, now) : ring.reward);
}

void LeiTaiWindow::challenge(int id) const {
  get<ChallengeProxy>().fight(id, bind([this](const RingFought& fight) {
                                windows().replaceWindow(kBattleWindow,
                                                        BattleParams{.parent = kName, .result = fight.result});
                              }));
}

void LeiTaiWindow::showFirstVisitHint() const {
  FingerHint hint{
      {{.x = 71,
        .y = 840,
        .tips_y = 100,
        .text = "主公，在这里可以参加擂台争夺，擂台分为多个等级，当超过等级要求后，将不能参加该级别的争夺。"},
       {.x = 500,
        .y = 523,
        .tips_y = 100,
        .text = "坚持守擂24小时，将获得全部守擂奖金，狩猎期间如果被击败，将只能获得部分狩猎奖金。"}}};
  get<HelpNavOverlay>().showOnce(GuideProxy::FIRST_LEITAI, std::move(hint));
}

}  // namespace tripod
