#include "common/popups/level_up_new.h"

#include "data/guide_rows.h"
#include "proxy/challenge_proxy.h"
#include "proxy/juntuan_proxy.h"
#include "proxy/ladder_war_proxy.h"
#include "shell/sound_switches.h"

namespace tripod {
namespace {

/// The table counts the pages of the event windows and the stable from 1, the others' from 0.
PageParams pageOf(const LevelUpNewRow& feature) {
  const bool fromOne =
      feature.windows == kActivityWindow || feature.windows == kRewardsWindow || feature.windows == kHorseWindow;
  return fromOne ? PageParams::fromOne(feature.index) : PageParams{feature.index};
}

}  // namespace

ccLevelUpNew::ccLevelUpNew(Client& client) : Popup(client, "brisko/level_up_new_ui.json", {.z = z_order::kModal}) {}

void ccLevelUpNew::show(const LevelUpNewRow& feature) {
  if (!open()) return;
  se().play("sounds/help_nav/0.mp3");
  ui().setImage("img_show", feature.picture());
  ui().onTap("btn_go", [this, feature] { goTo(feature); });
}

void ccLevelUpNew::goTo(const LevelUpNewRow& feature) {
  hideAtOnce();
  signals().emit(LevelUpClosed{});
  // The two competitions open once their state has come, and the legion once its entry load has learnt whether the
  // player has one.
  if (feature.windows == kRingContestWindow) return get<ChallengeProxy>().getInfo();
  if (feature.windows == kLadderWarWindow) return get<LadderWarProxy>().getInfo();
  if (feature.windows == kLegionWindow) return get<JunTuanProxy>().getInfo();
  windows().replaceWindow(feature.windows, pageOf(feature));
}

}  // namespace tripod
