#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/scope.h"
#include "combat/duel.h"
#include "engine/scheduler.h"
#include "shell/service.h"

namespace tripod {

class Armature;
class ImageView;
class Widget;

/// The final phase has ended: the duel shows its result.
struct Battle3Ended {
  static constexpr auto kMethod = "battle_3_end";
};

/// One hero as the final phase reads it.
struct Battle3Hero {
  double hp = 0;
  bool attacker = true;
  int icon = 0;
};

/// The older duel's final phase: two stacked strength gauges, one for each side, drain at one pace until a side is
/// empty; then the winner's animation plays and `Battle3Ended` is announced. Its host adds `layout()` over its rows
/// before `show` and removes it when it clears.
class uiBattle3 final : public Service {
 public:
  using Service::Service;

  /// Makes the layout anew, with the battle's background at its centre.
  Widget& create();
  Widget& layout() const { return *layout_; }
  /// The head of one hero: its icon on the item frame.
  ImageView& createHeroHead(const Battle3Hero& hero);
  /// Runs the phase over the heads of the survivors.
  void show(const combat::Surplus& attacker, const combat::Surplus& defender, const std::vector<Battle3Hero>& heroes);
  /// Stops the phase and drops its layout.
  void clear();
  /// The gauges of the phase shown last; none before the first.
  const combat::TugOfWar* tugOfWar() const { return tug_ ? &*tug_ : nullptr; }

 private:
  void drainStep();
  void playOnce(std::string_view movement, std::function<void()> ended);

  Scope scope_;
  std::shared_ptr<Widget> layout_;
  Armature* phase_ = nullptr;
  std::optional<combat::TugOfWar> tug_;
  Timer drain_;
};

}  // namespace tripod
