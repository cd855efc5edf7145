/*
 * Draws the frame around the fight by reading the battlefield and writing to the layout's widgets.
 * The constructor fills in lords and stratagems once and wires the buttons to the handlers. After
 * that nothing follows the field by itself: whoever changes energy or cool-downs there must call
 * `update_spirit` to show it.
 */
#include "features/battle/battle_stage.h"

#include <fmt/core.h>
#include <algorithm>

#include "data/tables.h"
#include "engine/actions.h"
#include "engine/widgets.h"
#include "features/battle/effects.h"
#include "features/battle/record_pictures.h"

namespace tripod {
namespace {

using combat::Camp;
using combat::kStratagemSlots;

/// The height of the shade over a stratagem that has just been cast.
constexpr double kFullCoolDown = 95;

// The shade shrinks in equal parts with the turns left. With `round` 4 and `cold_down` 3 it is 95
// / 4 * 3 = 71.25 high; a `cold_down` of 5 would give 118.75 and is cut to 95. A `round` of 0 or
// less returns early, which also avoids the division by zero.
double coolDownHeight(const combat::StratagemEntry& stratagem) {
  return stratagem.round <= 0
             ? 0
             : std::min(kFullCoolDown / stratagem.round * stratagem.cold_down.value_or(0), kFullCoolDown);
}

}  // namespace

// Screen, tables and field are kept by reference and must outlive this object. `sides` and
// `handlers` are needed during construction alone, as the handlers are copied into the callbacks.
BattleStage::BattleStage(Widget& screen, const Tables& tables, const combat::BaseInfo& sides,
                         const combat::Battlefield& field, const Handlers& handlers)
    : screen_(screen), tables_(tables), field_(field), graded_frames_(handlers.gradedFrames) {
  showLord(screen.find("pnl_top"), sides.def.guidInfo, "???");
  showLord(screen.find("pnl_bottom"), sides.att.guidInfo, "");
  for (int slot = 0; slot < kStratagemSlots; ++slot) {
    showStratagem(Camp::kDefender, slot);
    showStratagem(Camp::kAttacker, slot);
    Widget& own = button(Camp::kAttacker, slot);
    // The tap passes the slot on even if it is empty, so the handler has to check it against the
    // side's stratagems.
    own.onTap([&own, slot, handler = handlers.onStratagem] { handler(slot, own); });
  }
  update_spirit();

  auto& box = screen.find<CheckBox>("btn_auto");
  box.onChange([&box, handler = handlers.onAuto](bool on) { handler(on, box); });
  screen.onTap("btn_skip", handlers.onSkip);
  setSkipShown(false);
}

Widget& BattleStage::effectLayer() const {
  return screen_.find("pnl_skill_effect");
}

void BattleStage::setAuto(bool on, bool enabled) const {
  auto& box = screen_.find<CheckBox>("btn_auto");
  box.setSelected(on);
  box.setEnabled(enabled);
}

void BattleStage::setAutoEnabled(bool enabled) const {
  screen_.find<CheckBox>("btn_auto").setEnabled(enabled);
}

void BattleStage::setSkipShown(bool shown) const {
  screen_.setVisible("btn_skip", shown);
}

void BattleStage::showRound(int round) const {
  screen_.setText("lbl_round", fmt::format("第{}轮", round));
}

// Balls count from 1, so a `power_v` of 3 lights balls 1 to 3 and hides the rest.
void BattleStage::update_spirit() const {
  const combat::cTeam& team = field_.team(Camp::kAttacker);
  const Widget& panel = screen_.find("pnl_bottom");
  for (int ball = 1; ball <= combat::kMaxEnergy; ++ball) {
    panel.setVisible(fmt::format("img_spirit_{}", ball), ball <= team.power_v);
  }
  for (int slot = 0; slot < kStratagemSlots; ++slot) {
    const auto* entry = stratagem(Camp::kAttacker, slot);
    Widget& own = button(Camp::kAttacker, slot);
    fx::setGlow(own, entry && team.isReady(*entry));
    Widget& shade = own.find("pnl_coldown");
    shade.setVisible(entry && entry->coolingDown());
    // The shade is visible only with an entry, so `entry` is not null here. The width stays as the
    // layout has it.
    if (shade.isVisible()) shade.setSize({shade.size().width, coolDownHeight(*entry)});
  }
}

// The search goes on after a match, so a stratagem held in two slots flashes over both.
void BattleStage::announceStratagem(Camp camp, int id) const {
  for (int slot = 0; slot < kStratagemSlots; ++slot) {
    if (const auto* entry = stratagem(camp, slot); !entry || entry->skill.id != id) continue;
    Widget& name = button(camp, slot).find("img_skill_name");
    // A flash still running from an earlier cast would otherwise hide the name in the middle of
    // this one.
    name.stopAllActions();
    name.setVisible(true);
    name.runAction(act::sequence({act::scaleTo(0.05, 3), act::scaleTo(0.05, 2), act::delay(0.8), act::hide()}));
  }
}

void BattleStage::showLord(Widget& panel, const combat::GuidInfo& lord, std::string_view unknownPower) const {
  panel.setText("lbl_name", lord.char_name);
  panel.setText("lbl_power", lord.power.value_or(std::string(unknownPower)));
  if (lord.icon) showRecordIcon(panel.find("pnl_head/img_head"), smallPicture(*lord.icon));
}

// An empty slot keeps its frame, at grade 1 if frames are graded, and loses the picture, amount
// and energy mark. These parts are looked up with `tryFind` because a button may lack some of
// them.
void BattleStage::showStratagem(Camp camp, int slot) const {
  const auto* entry = stratagem(camp, slot);
  Widget& frame = button(camp, slot);
  if (graded_frames_) frame.setImage(framePicture(1));
  for (const char* part : {"img_skill", "lbl_amount", "img_spirit_1_Copy0"}) {
    if (Widget* widget = frame.tryFind(part)) widget->setVisible(entry != nullptr);
  }
  if (!entry) return;

  const MiceRow& row = tables_.BasicMice[entry->skill.id];
  if (graded_frames_) frame.setImage(framePicture(row.grade));
  showRecordIcon(frame.find("img_skill"), row.picture());
  frame.setText("skill_name", row.name);
  if (camp == Camp::kAttacker) frame.setText("lbl_amount", row.energy);
}

// The pointer leads into the field's own list, so use it at once and do not store it.
const combat::StratagemEntry* BattleStage::stratagem(Camp camp, int slot) const {
  const auto& stratagems = field_.team(camp).role_skill;
  return slot < std::ssize(stratagems) ? &stratagems[slot] : nullptr;
}

// Slots count from 0 and the layout's names from 1: the attacker's slot 0 is
// `pnl_skill_bottom/skill_1`.
Widget& BattleStage::button(Camp camp, int slot) const {
  return screen_.find(fmt::format("pnl_skill_{}/skill_{}", camp == Camp::kAttacker ? "bottom" : "top", slot + 1));
}

}  // namespace tripod
