#include "features/battle/battle_ending.h"

#include "common/bars/bottom.h"
#include "common/display/motions.h"
#include "common/popups/dialogue_overlay.h"
#include "common/popups/level_up.h"
#include "common/popups/one_key.h"
#include "data/tables.h"
#include "engine/stage.h"
#include "features/battle/outcome_panels.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_maps.h"
#include "proxy/map_proxy.h"
#include "proxy/troops_proxy.h"
#include "shell/params/movie_params.h"
#include "shell/signals.h"
#include "shell/sound_switches.h"

namespace tripod {
namespace {

constexpr int kPanelZ = 200;
constexpr double kPanelDelay = 0.7;
constexpr Vec2 kBannerAt{320, 874};
/// How soon a skip may be sent again, and a report that met another request.
constexpr double kSkipRetrySeconds = 2;
constexpr double kReportRetrySeconds = 0.5;
constexpr int kFirstSkippableRound = 2;
/// The opening movie's picture after its battle.
constexpr int kMovieSequel = 4;

}  // namespace

std::string returnWindow(const BattleParams& params) {
  return params.parent.empty() ? std::string(kCampaignWindow) : params.parent;
}

WindowParams wayBack(const BattleParams& params) {
  if (params.parent.empty()) return BackParams{};
  if (params.parent == "juntuan") return PageParams{params.index};
  if (params.parent == "arena" || (params.result.retval && params.result.retval->open_map)) return {};
  return BackParams{};
}

BattleEnding::BattleEnding(Client& client, const BattleStage& battleStage, const combat::Battlefield& field,
                           BattleParams params, Hooks hooks)
    : Service(client),
      battle_stage_(battleStage),
      field_(field),
      battle_params_(std::move(params)),
      hooks_(std::move(hooks)),
      replay_mode_(battle_retval().combat.has_value()) {}

void BattleEnding::offerSkip(int round) const {
  if (player().role.guideFinished() && (replay_mode_ || (round >= kFirstSkippableRound && mayBeSkipped()))) {
    battle_stage_.setSkipShown(true);
  }
}

bool BattleEnding::mayBeSkipped() const {
  // A skip names the stage, so none is offered for a record that names none (stages count from 1): its report would
  // be refused each time.
  const std::optional<int> id = battle_retval().map_id;
  if (!id || *id < 1) return false;
  if (*id <= player().role.map) return true;
  const MapRow* row = tables().BasicMapInfo.getMapByID(*id);
  return row && !hooks_.skipClearedStagesOnly && row->isTreasure() && player().maps.stars(*row) > 0;
}

void BattleEnding::skip() {
  if (replay_mode_) return showFightResult();
  if (outcome_lost_) return goBack();
  if (skip_sent_) return;
  setSkipPending(true);
  get<MapProxy>().save({battle_retval().map_id.value_or(0), true, field_.unhurtReport(), true});
  after(kSkipRetrySeconds, [this] { setSkipPending(false); });
}

void BattleEnding::setSkipPending(bool pending) {
  skip_sent_ = pending;
  hooks_.onSkipPending(pending);
}

void BattleEnding::finish() {
  replay_mode_ ? showFightResult() : reportOutcome();
}

void BattleEnding::reportOutcome() {
  if (ended_) return;
  // A fight that has run out of rounds is the attacker's loss, as when it is computed without a screen.
  const bool won = !field_.team(combat::Camp::kAttacker).wipedOut() && field_.team(combat::Camp::kDefender).wipedOut();
  // A report refused or lost leads back to the campaign: the finished fight would otherwise stay with only Skip,
  // which reports it as won.
  const auto leave = lifetime().bind([this] { windows().replaceWindow(kCampaignWindow, BackParams{}); });
  reported_ = get<MapProxy>().save({battle_retval().map_id.value_or(0), won, field_.healthReport()}, leave);
  if (reported_) return;
  // If the request in the way is a skip that succeeds, the battle has ended by then.
  after(kReportRetrySeconds, [this] { reportOutcome(); });
}

void BattleEnding::onSaved(BattleParams params) {
  if (ended_) return;
  if (params.result.retval) {
    battle_params_ = std::move(params);
    showFightResult();
  } else if (reported_) {
    outcome_lost_ = true;
    battle_stage_.setSkipShown(true);
  }
}

void BattleEnding::showFightResult() {
  if (std::exchange(ended_, true)) return;
  hooks_.stop();
  battle_stage_.setSkipShown(false);
  if (hooks_.silenceBeforeReview) se().stop();
  if (battle_params_.look) {
    return fillReviewPanel(addPanel("brisko/combat_review_result_ui.json", kPanelDelay, false), *battle_params_.look,
                           tables());
  }

  se().stop();
  const auto& closingLines = battle_params_.result.dialogue.after;
  if (closingLines.empty()) return showResultPanel(kPanelDelay);
  get<DialogueOverlay>().show(closingLines, lifetime().bind([this] { showResultPanel(0); }));
}

void BattleEnding::showResultPanel(double delay) {
  if (battle_params_.parent == kMovieWindow) {
    return after(0, [this] { windows().replaceWindow(kMovieWindow, MovieParams{kMovieSequel}); });
  }
  Widget& panel = addPanel("brisko/combat_result.json", delay, true);
  fillResultPanel(panel, battle_retval(), player());
  wireAdvice(panel);
  if (const auto level = battle_retval().up_level) get<ccLevelUp>().show(*level);
}

void BattleEnding::wireAdvice(Widget& panel) {
  int number = 0;
  for (const char* window : {kHeroListWindow, kEquipmentListWindow, kHorseWindow}) {
    panel.onTap(fmt::format("btn_{}", ++number), [this, window] {
      get<ccBottom>().selected = ccBottom::kHome;
      windows().replaceWindow(window);
    });
  }
  panel.onTap("btn_1key_soilder", [this] { get<TroopsProxy>().fast_soldier(); });
  panel.onTap("btn_1key_enchant", [this] { askEnchantAll(client()); });
  panel.onTap("btn_1key_train", [this] { askTrainAllMounts(client()); });
}

Widget& BattleEnding::addPanel(std::string_view layout, double delay, bool withBanner) {
  const bool won = battle_retval().won();
  se().play(won ? "sounds/win.mp3" : "sounds/lose.mp3");
  Widget& panel = battle_stage_.screen().addChild(stage().layouts().load(layout), kPanelZ);
  panel.setVisible(false);
  panel.onTap("btn_close", [this] { goBack(); });
  after(delay, [this, &panel, withBanner, won] {
    panel.setVisible(true);
    if (withBanner) playAnimation(panel, won ? "combat_win" : "combat_lose", kBannerAt);
    announce("show_fight_result");
  });
  return panel;
}

void BattleEnding::goBack() const {
  // Opening the window tears the battle down, and this object with it.
  Client& game = client();
  const BattleParams params = battle_params_;
  game.get<WindowFactory>().replaceWindow(returnWindow(params), wayBack(params));
  if (params.camp_data && params.camp_data->b_update) game.signals().emit(CampRewardDue{*params.camp_data});
}

void BattleEnding::after(double seconds, std::function<void()> callback) const {
  stage().scheduler().after(lifetime(), seconds, std::move(callback));
}

}  // namespace tripod
