/*
 * Plays the last phase of a duel from the strength that both sides have left. `create` makes a
 * fresh layout; `show` adds the heads, the gauge armature and a new tug of war to it, so `create`
 * has to come first. Once the movement "open" ends, `drainStep` runs every frame until the tug
 * names a winner, whose own movement then ends in `Battle3Ended`.
 */
#include "features/duel/ui_battle3.h"

#include <fmt/core.h>

#include "engine/armature.h"
#include "engine/bone.h"
#include "engine/stage.h"
#include "engine/widgets.h"
#include "features/battle/record_pictures.h"
#include "shell/signals.h"

namespace tripod {
namespace {

using combat::Camp;

constexpr Vec2 kMiddle{320, 480};
constexpr double kHeadScale = 0.8;
constexpr double kFirstHeadX = 80;
constexpr double kHeadPitch = 88;
constexpr double kAttackerHeadsY = 910;
constexpr double kDefenderHeadsY = 50;
/// The band that a full total is in, as the icon bones show it.
constexpr int kTopBand = 2;

}  // namespace

Widget& uiBattle3::create() {
  clear();
  tug_.reset();
  layout_ = stage().make<ImageView>("images/bg_combat.png");
  layout_->setPosition(kMiddle);
  return *layout_;
}

ImageView& uiBattle3::createHeroHead(const Battle3Hero& hero) {
  auto& head = layout_->add<ImageView>("ui_item_bg.png");
  auto& face = head.add<ImageView>();
  showRecordIcon(face, fmt::format("items/{}-1.png", hero.icon));
  face.setPosition({head.size().width / 2, head.size().height / 2});
  return head;
}

void uiBattle3::show(const combat::Surplus& attacker, const combat::Surplus& defender,
                     const std::vector<Battle3Hero>& heroes) {
  int heads[2] = {0, 0};
  for (const Battle3Hero& hero : heroes) {
    if (hero.hp <= 0) continue;
    ImageView& head = createHeroHead(hero);
    head.setScale(kHeadScale);
    // Each side counts only the heads it has placed, so the fallen leave no gaps: a side's third
    // survivor stands at x = 80 + 2 * 88 = 256.
    head.setPosition(
        {kFirstHeadX + heads[hero.attacker ? 0 : 1]++ * kHeadPitch, hero.attacker ? kAttackerHeadsY : kDefenderHeadsY});
  }

  tug_.emplace(attacker, defender);
  Armature& phase = layout_->add<Armature>("combat_3_v1");
  phase_ = &phase;
  phase.setPosition(kMiddle);
  for (const char* side : {"left", "right"}) {
    phase.bone(fmt::format("icon_{}", side)).showDisplay(kTopBand);
    for (const char* line : {"power", "int", "hp"}) {
      auto bar = stage().make<LoadingBar>(fmt::format("combat_line_{}.png", line));
      // `drainStep` finds these bars again by bone name and casts the display to `LoadingBar&`,
      // which throws for any other kind of widget.
      bar->setPercent(100);
      phase.bone(fmt::format("line_{}_{}", line, side)).setDisplay(bar);
    }
  }
  playOnce("open", [this] {
    phase_->play("fight", true);
    drain_ = stage().scheduler().eachFrame(scope_, [this] { drainStep(); });
  });
}

void uiBattle3::clear() {
  scope_.reset();
  drain_.cancel();
  if (layout_) layout_->removeFromParent();
  // `phase_` is a raw pointer into this layout, so it is nulled along with it. `tug_` stays, so
  // that `tugOfWar` can still be read after the phase is cleared.
  layout_.reset();
  phase_ = nullptr;
}

void uiBattle3::drainStep() {
  const combat::TugOfWar::Winner winner = tug_->step();
  for (const auto& [camp, side] : {std::pair{Camp::kAttacker, "left"}, std::pair{Camp::kDefender, "right"}}) {
    const combat::Gauges& gauges = tug_->gauges(camp);
    phase_->bone(fmt::format("icon_{}", side)).showDisplay(gauges.band);
    const std::pair<const char*, double> lines[] = {
        {"power", gauges.power}, {"int", gauges.intellect}, {"hp", gauges.health}};
    for (const auto& [line, percent] : lines) {
      dynamic_cast<LoadingBar&>(*phase_->bone(fmt::format("line_{}_{}", line, side)).display()).setPercent(percent);
    }
  }
  // The gauges are drawn before this test, so the step that decides the phase is seen too. Without
  // the cancel below, the next frame would step again and restart the winner's movement.
  if (winner == combat::TugOfWar::Winner::kNone) return;
  drain_.cancel();
  const bool attacker = winner == combat::TugOfWar::Winner::kAttacker;
  playOnce(attacker ? "role_1_win" : "role_2_win", [this] { signals().emit(Battle3Ended{}); });
}

// The movement's event "end" calls `ended` once; so does its end, should a missing animation have no such event.
void uiBattle3::playOnce(std::string_view movement, std::function<void()> ended) {
  // Both handlers share this one function, and `fire` empties it before calling it. Whichever
  // signal comes second finds nothing to call, and so does one that arrives while `ended` itself
  // is starting another movement.
  auto pending = std::make_shared<std::function<void()>>(scope_.bind(std::move(ended)));
  const auto fire = [pending] {
    if (*pending) std::exchange(*pending, nullptr)();
  };
  phase_->onFrameEvent([fire](const std::string& event) {
    if (event == "end") fire();
  });
  phase_->onComplete(fire);
  phase_->play(movement, false);
}

}  // namespace tripod
