/*
 * Shows three tabs in one list, `sv_items`: the ranking, the exchange offers and the place
 * rewards. `create` connects the tabs and the listeners, `onEnter` asks for the arena's data, and
 * the ranking is built when its event arrives. The current tab decides the row count, the template
 * and the filler together, so `rowCount`, `templateOf` and `fillRow` have to agree on it. The
 * stored points feed both the label and the exchange buttons, and are therefore updated before
 * rows are shown again.
 */
#include "features/arena/arena_window.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "common/display/player_row.h"
#include "common/display/progress.h"
#include "common/guide/help_nav_overlay.h"
#include "common/popups/recover_ap.h"
#include "data/arena_rows.h"
#include "data/hero_rows.h"
#include "data/tables.h"
#include "model/config.h"
#include "model/formatters.h"
#include "model/player.h"
#include "model/regeneration.h"
#include "model/role.h"
#include "model/role_arena.h"
#include "model/role_heros.h"
#include "model/role_troops.h"
#include "proxy/friend_proxy.h"
#include "proxy/shop_proxy.h"
#include "shell/float_texts.h"
#include "shell/item_icon.h"
#include "shell/params/battle_params.h"
#include "shell/reward_popups.h"

namespace tripod {
namespace {

constexpr Size kRankingSize{640, 650};
constexpr Size kOffersSize{640, 700};
constexpr int kRewardFlags = 27;
/// The first places, each of which has a medal of its own.
constexpr int kMedals = 3;

std::string medalPicture(int ladder) {
  // Place 2 gives "arena_medal_2.png"; place 4, or none, gives "arena_medal_0.png".
  return fmt::format("arena_medal_{}.png", ladder >= 1 && ladder <= kMedals ? ladder : 0);
}

void showOffer(Widget& row, std::string_view frame, const OfferRow& offer) {
  row.setText("lbl_name", offer.name);
  row.setText("lbl_desc", offer.desc);
  showIcon(row.find(frame), offer.picture(), offer.grade);
}

/// Any character but "0" is a claim.
bool isClaimed(const FlagString& claims, int id) {
  // Ids count from 1 and characters from 0, so with "010" id 2 is claimed. An id past the end of
  // the string counts as unclaimed. An id below 1 must not be passed.
  return id <= claims.size() && claims.text()[id - 1] != '0';
}

}  // namespace

void ArenaWindow::create(const WindowParams&) {
  ranking_.clear();
  points_ = 0;
  tabs_.attach(
      ui(), [this](int tab) { catalogChange(tab); }, "btn_page", kRanking);
  // Has to precede the first `catalogChange`, because a chooser takes effect when rows are next
  // set.
  find<TableView>("sv_items").chooseTemplates([this](int index) { return templateOf(index); });
  showProvisions();
  catalogChange(kRanking);
  showBars();

  listen<ArenaRankingArrived>([this](const ArenaRankingArrived& ranking) { onRanking(ranking.data); });
  // The tab is shown again first, then the gains over it. Goods that would not fit side by side go to the list.
  listen<ArenaPointsExchanged>([this](const ArenaPointsExchanged& exchanged) {
    updatePoints();
    catalogChange(kExchange);
    showRewards(client(), exchanged.goods);
  });
  // A mail's reward that lands here shows as well.
  listen<RewardClaimed>([this](const RewardClaimed& claimed) {
    updatePoints();
    catalogChange(kRewards);
    if (claimed.items_list) showRewards(client(), *claimed.items_list);
  });
  listen<HayBought>([this] { showProvisions(); });
}

void ArenaWindow::onEnter(const WindowParams& params) {
  // The feature-unlock popup names a page, and the arena has none.
  params.accept<PageParams>();
  get<ArenaProxy>().getInfo();
}

void ArenaWindow::onRanking(const std::optional<ArenaRanking>& ranking) {
  // Without a ranking the rows stay as they were, while the provisions and the hint are still
  // shown.
  if (ranking) buildRanking(*ranking);
  showProvisions();
  showFirstVisitHint();
}

void ArenaWindow::buildRanking(const ArenaRanking& ranking) {
  ui().setText("pnl_standing/lbl_ladder", fmt::format("当前排名：{}", ranking.ladder));
  ranking_ = ranking.above;
  // Taken before the own entry goes in: with 5 competitors above, the player's row has index 5.
  // `templateOf` and `fillRow` recognise the row by this index alone.
  ownRow_ = static_cast<int>(ranking_.size());
  ranking_.push_back(ownEntry());
  ranking_.insert(ranking_.end(), ranking.below.begin(), ranking.below.end());
  // Before the rows, since the exchange tab may be the open one and its buttons compare against
  // `points_`.
  updatePoints();
  showTabRows(Scroll::kToTop);
}

Competitor ArenaWindow::ownEntry() const {
  // Carries no guid. `fillRankingRow` leaves the own row before it would need one.
  return {.name = player().role.char_name,
          .level = player().level(),
          .power = player().troops.getPower(),
          .ladder = get<ArenaProxy>().info().ladder,
          .icon = player().heros.lordIcon()};
}

void ArenaWindow::updatePoints() {
  points_ = get<ArenaProxy>().info().pointsAt(tables(), player().now());
  ui().setText("pnl_tab/lbl_integral", numberFormat(static_cast<double>(points_)));
}

void ArenaWindow::showProvisions() const {
  ui().setText("lbl_junliang", fmt::format("军粮：{}/{}", player().role.hay, player().config.max_hay));
}

void ArenaWindow::showFirstVisitHint() const {
  const Advice advice{.x = 520,
                      .y = 635,
                      .rotate = 90,
                      .tips_y = 100,
                      .text = "主公，在这里可以挑战其他玩家，排名越高，获得的积分也越多，积分可以兑换到其他物品。"};
  get<HelpNavOverlay>().showOnce(GuideProxy::FIRST_ARENA, FingerHint{{advice}});
}

void ArenaWindow::catalogChange(int tab) {
  // Selected first, because the rows below are counted and filled for the current tab. Choosing
  // the same tab again, as the listeners may do after an exchange or a claim, keeps the scroll
  // position.
  const bool changed = tabs_.select(tab);
  ui().setVisible("pnl_standing", tab == kRanking);
  showTabRows(changed ? Scroll::kToTop : Scroll::kStay);
  // The list is 50 taller on the tabs where the standing panel is hidden.
  find("sv_items").setSize(tab == kRanking ? kRankingSize : kOffersSize);
}

void ArenaWindow::showTabRows(Scroll scroll) const {
  showRows(
      ui(), rowCount(), [this](Widget& row, int index) { fillRow(row, index); }, scroll);
}

int ArenaWindow::rowCount() const {
  if (tabs_.current() == kExchange) return tables().BasicArenaIntegral.size();
  if (tabs_.current() == kRewards) return tables().BasicArenaReward.size();
  return static_cast<int>(ranking_.size());
}

std::string ArenaWindow::templateOf(int index) const {
  if (tabs_.current() == kExchange) return "pnl_offer";
  if (tabs_.current() == kRewards) return "pnl_reward";
  return index == ownRow_ ? "pnl_own" : "pnl_competitor";
}

void ArenaWindow::fillRow(Widget& row, int index) const {
  // The tables' ids count from 1, so row 0 shows id 1.
  if (tabs_.current() == kExchange) return fillExchangeRow(row, index + 1);
  if (tabs_.current() == kRewards) return fillRewardRow(row, index + 1);
  fillRankingRow(row, ranking_.at(index), index == ownRow_);
}

void ArenaWindow::fillRankingRow(Widget& row, const Competitor& entry, bool isOwn) const {
  row.setText("lbl_name", entry.name);
  row.setText("lbl_level", levelText(entry.level));
  row.setText("lbl_power", numberToText(entry.power));
  // Only the own row can lack a place: the arena record may have come without one.
  row.setText("lbl_ladder", isOwn && entry.ladder <= 0 ? "未上榜" : fmt::format("{}位", entry.ladder));
  row.setImage("img_medal", medalPicture(entry.ladder));
  showHeadByIcon(row.find("pnl_head"), tables(), entry.icon);

  // A place for which the table yields no income shows 0.
  const Amount income = arenaIncome(tables().BasicArena, entry.ladder).value_or(0);
  if (isOwn) return row.setText("lbl_desc", fmt::format("每10分钟获得{}积分", income));
  row.setText("lbl_integral", income);
  // The guid is copied because a new ranking replaces the entries, while the handler stays with
  // the row until it is filled again. The row itself can be held by reference: the handler belongs
  // to a widget inside it.
  row.onTap("pnl_head", [this, &row, guid = entry.guid] { get<FriendProxy>().look(guid, &row.find("pnl_head")); });
  row.onTap("btn_fight", [this, ladder = entry.ladder] { challenge(ladder); });
}

void ArenaWindow::fillExchangeRow(Widget& row, int id) const {
  const ArenaIntegralRow& offer = tables().BasicArenaIntegral[id];
  showOffer(row, "img_item_bg", offer);
  // Having exactly the required points is enough.
  row.setEnabled("btn_exchange", points_ >= offer.req_integral);
  row.onTap("btn_exchange", [this, id] { get<ArenaProxy>().exchange(id); });
}

void ArenaWindow::fillRewardRow(Widget& row, int id) const {
  const ArenaRewardRow& reward = tables().BasicArenaReward[id];
  showOffer(row, "img_item_bg_0", reward);

  ArenaInfo& info = get<ArenaProxy>().info();
  // `info` is a reference, so the zeros are written to the proxy's record and not to a copy.
  if (info.reward_str.size() == 0) info.reward_str = FlagString::zeros(kRewardFlags);
  // A smaller number is a better place, and 0 means none yet. For a required rank of 10, a best
  // place of 7 qualifies, 12 does not, and neither does 0.
  const bool reached = info.ladder_max > 0 && info.ladder_max <= reward.req_rank;
  showClaim(row.find("btn_get"), row.find("img_isget"), isClaimed(info.reward_str, id), reached);
  row.onTap("btn_get", [this, id] { get<ArenaProxy>().getReward(id); });
}

void ArenaWindow::challenge(int ladder) const {
  // Comes before the test, which reads the hay that this updates.
  updateHay(player());
  if (player().role.hay < 1) return get<ccRecoverAp>().show(ccRecoverAp::Kind::kHay);
  get<ArenaProxy>().fight(ladder, bind([this](const ArenaFought& fight) { openBattle(fight); }));
}

void ArenaWindow::openBattle(const ArenaFought& fight) const {
  // A reply without a combat opens no battle and leaves this window in place.
  if (!fight.result.retval || !fight.result.retval->combat) return;
  BattleParams battle{.parent = kName, .result = fight.result};
  // The items arrive beside the result. They are put into the battle's own copy of it, as `battle`
  // is all that the next window is handed.
  battle.result.retval->items_list = fight.items_list;
  windows().replaceWindow(kBattleWindow, std::move(battle));
}

}  // namespace tripod
