#pragma once

#include <memory>

#include "features/battle/battle_stage.h"
#include "shell/params/battle_params.h"
#include "shell/service.h"
#include "shell/window_params.h"

namespace tripod {

/// Everything from the last blow on: the report to the server, Skip, the closing dialogue, the result or review panel
/// and the way back. One is made for each battle, and its timers end with it.
class BattleEnding final : public Service {
 public:
  struct Hooks {
    /// Stops the fight where it stands.
    std::function<void()> stop;
    /// The sounds stop before a review as well as before a result.
    bool silenceBeforeReview = false;
    /// Whether a skip has just been reported, during which no new clash should begin. A clash held so begins once the
    /// skip may be sent again: a refused skip would be refused each time, and the fight would stand still for good.
    std::function<void(bool pending)> onSkipPending;
    /// Skip is offered on cleared stages and on no others.
    bool skipClearedStagesOnly = false;
  };

  /// The parameters must have a `retval`.
  BattleEnding(Client& client, const BattleStage& battleStage, const combat::Battlefield& field, BattleParams params,
               Hooks hooks);

  /// Shows Skip if the player may use it from this round on.
  void offerSkip(int round) const;
  void skip();
  /// The fight has run its course: a replay shows its result, a computed fight reports its outcome.
  void finish();
  /// The server's answer to a report or a skip. It takes the place of the battle's parameters.
  void onSaved(BattleParams params);

 private:
  const combat::BattleRetval& battle_retval() const { return *battle_params_.result.retval; }
  bool mayBeSkipped() const;
  void reportOutcome();
  void setSkipPending(bool pending);

  void showFightResult();
  void showResultPanel(double delay);
  void wireAdvice(Widget& panel);
  /// Adds the layout, hidden, with the outcome's sound, and brings it up after the delay.
  Widget& addPanel(std::string_view layout, double delay, bool withBanner);
  void goBack() const;
  void after(double seconds, std::function<void()> callback) const;

  const BattleStage& battle_stage_;
  const combat::Battlefield& field_;
  BattleParams battle_params_;
  Hooks hooks_;
  bool replay_mode_;
  bool skip_sent_ = false;
  bool reported_ = false;
  /// The reply to the report had no outcome, so no panel will come and Skip is the way out.
  bool outcome_lost_ = false;
  bool ended_ = false;
};

/// The window that the battle returns to: its `parent`, or the campaign for a battle opened without one.
std::string returnWindow(const BattleParams& params);
/// What that window is opened with afterwards.
WindowParams wayBack(const BattleParams& params);

}  // namespace tripod
