/*
 * Ties the camp's popups, games and server events together. create() wires the buttons and the
 * events, onEnter() greets the player and refreshes the header, and update() redraws it from the
 * player's data. A finished task arrives as CampTaskDone and goes through playOut() to a battle, a
 * game or a verdict. The games report back by their own signals, which open the reward popup here.
 */
#include "features/camp/camp_window.h"

#include <fmt/format.h>

#include "base/random.h"
#include "common/display/progress.h"
#include "common/popups/recover_ap.h"
#include "data/tables.h"
#include "features/camp/camp_buildings.h"
#include "features/camp/camp_get.h"
#include "features/camp/camp_gongwu.h"
#include "features/camp/camp_horse_catch.h"
#include "features/camp/camp_hua.h"
#include "features/camp/camp_question.h"
#include "features/camp/camp_shake.h"
#include "features/camp/game_won.h"
#include "model/config.h"
#include "model/formatters.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_camp.h"
#include "proxy/camp_proxy.h"
#include "proxy/shop_proxy.h"
#include "shell/float_texts.h"
#include "shell/params/battle_params.h"
#include "shell/sound_switches.h"

namespace tripod {
namespace {

constexpr int kGreetings = 2;

}  // namespace

void CampWindow::create(const WindowParams&) {
  // Only asks for the ranking; the popup opens when CampRankLoaded arrives, as it reads the list
  // from the camp record.
  ui().onTap("sv_buttons_2/btn_1", [this] { get<CampProxy>().getRank(); });
  ui().onTap("sv_buttons_2/btn_2", [this] { windows().replaceWindow(kDeputiesWindow); });
  ui().onTap("sv_buttons_2/btn_3", [this] { get<ccCampJubaopen>().show(); });
  ui().onTap("sv_buttons_2/btn_4", [this] { get<ccCampTai>().show(); });
  ui().onTap("img_people", [this] { get<ccCampGongwu>().show(); });
  ui().onTap("btn_add_junling", [this] { get<ccRecoverAp>().show(ccRecoverAp::Kind::kOrder); });

  // Also emitted when the reward popup hides, which brings the header up to date after a task.
  listen<CampUpdated>([this] { update(); });
  listen<OrderBought>([this] { update(); });
  // These three only announce success; the bowl and tower popups redraw themselves on the same
  // events.
  listen<BowlUpgraded>([this] { floatTexts().showFloatlabel("升级成功"); });
  listen<TowerUpgraded>([this] { floatTexts().showFloatlabel("升级成功"); });
  listen<BowlCollected>([this] { floatTexts().showFloatlabel("领取成功"); });
  listen<CampRankLoaded>([this] { get<ccCampLadder>().show(); });
  listen<OpenCharge>([this] { get<ccCampJubaopen>().hide(); });
  listen<ShakeGameWon>([this](const ShakeGameWon& won) { get<ccCampGet>().show(won.data); });
  listen<SlashGameWon>([this](const SlashGameWon& won) { get<ccCampGet>().show(won.data); });
  listen<CampTaskDone>([this](const CampTaskDone& done) { playOut(done); });
}

void CampWindow::onEnter(const WindowParams& params) {
  showBars();
  // The greeting needs both the caller's sound flag and a finished guide, and is one of two picked
  // at random.
  if (params.get<CampParams>().sound && player().role.help_nav_step == Role::kGuideFinished) {
    se().play(fmt::format("sounds/junjichu_enter_{}.mp3", random().between(1, kGreetings)));
  }
  update();
  // A frame later, so that the offer lies over the reward of the fight that the player comes back from.
  if (const int horse = player().camp.info.gw_horse; horse > 0) {
    after(0, [this, horse] { get<ccCampHorseCatch>().show(horse); });
  }
}

// A player who is short of orders or ingots can go on to the top-up screen, which the camp's popups must not cover.
void CampWindow::prepareExit() {
  get<ccCampGongwu>().hideAtOnce();
  get<ccCampJubaopen>().hideAtOnce();
  get<ccCampTai>().hideAtOnce();
  get<ccCampLadder>().hideAtOnce();
}

void CampWindow::update() {
  const CampInfo& camp = player().camp.info;
  const Widget& header = find("pnl_detail");
  header.setText("lbl_level", levelText(camp.level));
  // The level indexes the experience table directly, so each level a camp can reach needs a row.
  showProgress(header, "LoadingBar_exp", camp.exp, tables().BasicCampExp[camp.level].exp);
  header.setText("lbl_order", ratioText(player().role.order, player().config.max_order));
  header.setText("lbl_hornor", player().role.honour);
}

void CampWindow::playOut(const CampTaskDone& done) {
  // Looked up by the finished task's own id, since gw_id in the camp record names the present
  // task. The result may be null.
  const CampTaskRow* task = tables().BasicCampTask.find(done.old_gw_id);
  switch (done.type) {
    case CampTaskType::kBattle:
    case CampTaskType::kSecondBattle: return openBattle(done);
    // The shake game accepts a null task and picks a prop itself.
    case CampTaskType::kShake: return get<ccCampShake>().show(done.reward, task);
    case CampTaskType::kSlash:
      // The slash game needs the row for its portrait, so without one the player goes straight to
      // the reward.
      return task ? get<ccCampHua>().show(done.reward, *task) : get<ccCampGet>().show(done.reward);
    case CampTaskType::kQuiz: return judgeAnswer(done);
    case CampTaskType::kNone: return;
  }
}

void CampWindow::openBattle(const CampTaskDone& done) {
  // Without a result there is no battle to play, and the reward popup is not opened either.
  if (!done.result) return tell("获取军机处战斗信息失败！");
  windows().replaceWindow(kBattleWindow,
                          BattleParams{.parent = kName, .result = *done.result, .camp_data = done.reward});
}

void CampWindow::judgeAnswer(const CampTaskDone& done) {
  // The quiz stays open until now, and closes on a right or a wrong answer alike; only a right one
  // leads to the reward.
  get<ccCampQuestion>().hide();
  if (done.answeredRight) return get<ccCampGet>().show(done.reward);
  floatTexts().showFloatlabel("答题失败，请主公下次努力！");
}

}  // namespace tripod
