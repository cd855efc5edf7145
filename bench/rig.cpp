#include "rig.h"

#include "data/gear_rows.h"
#include "engine/stage.h"
#include "model/role.h"
#include "model/role_equip.h"
#include "shell/params/battle_params.h"

namespace tripod {
namespace {

constexpr std::int64_t kStartTime = 1'781'085'600;
constexpr double kSettleSeconds = 1;

WindowBackend openUnseenWindow() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_RENDER_VSYNC", "0", 1);
  return WindowBackend("tripod-bench", kDesignSize);
}

}  // namespace

void require(bool holds, const char* what) {
  if (!holds) throw std::runtime_error(std::string("expected ") + what);
}

Rig::Rig() : realm_(kStartTime), window_(openUnseenWindow()) {
  renderer().paintWholeFrames(true);
}

Driver& Rig::makeClient() {
  return driver_.emplace(DriverOptions{.native = {.serverUrl = realm_.url()},
                                       .realm = {.now = kStartTime},
                                       .logSink = [](std::string_view) {},
                                       .backend = &window_});
}

void Rig::showHome() {
  makeClient().login();
  settle();
}

void Rig::showStart() {
  makeClient().start();
  game().until("notice_wnd/ScrollView_notice");
  settle();
}

void Rig::showLineup() {
  showHome();
  game().tap("bottom/btn_2");
  game().until("hero_info");
  settle();
}

void Rig::showBattle() {
  showHome();
  game().tap("bottom/btn_3");
  settle();
  game().tap("btn_fight");
  game().until(kBattleWindow);
  game().until("the fight", [this] {
    if (game().isVisible("dialogue")) game().touch(kDesignSize.center());
    return game().canTap("btn_auto");
  });
  game().tap("btn_auto");
  settle();
}

void Rig::showEquipment(int pieces) {
  showHome();
  // The first rows are the same however long the list is: the sort is stable, and these types are of one grade.
  const auto& types = game().tables().BasicEquip;
  std::vector<int> typeIds;
  for (int id = 1; id <= types.size(); ++id) {
    if (types[id].grade == types[1].grade) typeIds.push_back(id);
  }
  Player& player = game().player();
  player.equip.data.clear();
  for (int id = 1; id <= pieces; ++id) {
    player.equip.data.push_back(std::make_shared<cEquip>(player, EquipData{id, typeIds[id % typeIds.size()]}));
  }
  game().open("equipment_list");
  settle();
}

void Rig::frame() {
  const std::int64_t drawn = renderer().framesDrawn();
  game().frames(1);
  game().client().stage().draw();
  if (renderer().framesDrawn() == drawn) renderer().refresh();
}

void Rig::settle() {
  game().wait(kSettleSeconds);
  frame();
  require(game().log().reports().empty(), "no error reports");
}

}  // namespace tripod
