#pragma once

#include "combat/duel.h"
#include "shell/params/duel_params.h"
#include "shell/window.h"

namespace tripod {

class Armature;

/// Replays a duel that the server fought: the heroes meet in rows of two, entry by entry and blow by blow, and a tug
/// of war settles a duel whose rounds ran out. Opened with `DuelParams`.
class DuelWindow final : public WINDOW {
 public:
  static constexpr auto kName = kDuelWindow;

  explicit DuelWindow(Client& client);
  ~DuelWindow() override;

  /// Each hero's health as the screen shows it, by battle index; empty while nothing is replayed.
  std::vector<double> health() const;

 private:
  struct Hero;

  void create(const WindowParams& params) override;
  void onEnter(const WindowParams& params) override;
  void prepareExit() override;

  void prepare();
  void display();
  void entered();
  void fightCore();
  void strike(const combat::DuelAction& action, const SkillRow* move);
  void showHits(const combat::DuelAction& action, const SkillRow* move, bool tinted);
  void showDamage(Hero& target, double hurt);
  void hitEnded();
  void nextAction();
  void hideRows();
  void clear();
  void startTugOfWar();
  void showFightResult(bool delayed);
  void revealPanel();
  void leave();
  /// Next frame, so that no animation leaves inside its own event.
  void removeLater(Node& node);

  Hero* hero(int index);
  const combat::DuelRetval& duel() const { return *params_.result.retval; }

  DuelParams params_;
  std::vector<Hero> heroes_;
  std::vector<std::shared_ptr<Node>> separators_;
  std::size_t entry_ = 0;
  std::size_t action_ = 0;
  int entering_ = 0;
  int pending_ = 0;
  bool replaying_ = false;
  Timer skip_timer_;
  Timer reveal_;
  std::shared_ptr<Widget> panel_;
};

}  // namespace tripod
