/*
 * Sets up a complete client on an unseen software window, with a realm process to talk to, and
 * brings it to the screens that are measured. Each show method starts a new client, fills the
 * player's model or taps its way on where needed, and ends in settle(). Lists of a chosen length
 * are filled before their window opens. After that, frame() steps and draws one frame per call.
 */
#include "rig.h"

#include <fmt/core.h>

#include "data/gear_rows.h"
#include "data/hero_rows.h"
#include "data/item_rows.h"
#include "data/tables.h"
#include "engine/stage.h"
#include "model/hero.h"
#include "model/role.h"
#include "model/role_equip.h"
#include "model/role_heros.h"
#include "model/role_items.h"
#include "model/role_juntuan.h"
#include "proxy/juntuan_proxy.h"
#include "shell/params/battle_params.h"
#include "shell/window_names.h"
#include "shell/window_params.h"

namespace tripod {
namespace {

constexpr std::int64_t kStartTime = 1'781'085'600;
constexpr double kSettleSeconds = 1;
/// The heads that members and senders show, by hero type.
constexpr std::array kHeads{46, 48, 44, 50, 45, 54, 49, 98, 91};

// SDL reads these when it starts, so they are set before the WindowBackend is made. The 1
// overrides values already in the environment.
WindowBackend openUnseenWindow() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_RENDER_VSYNC", "0", 1);
  return WindowBackend("tripod-bench", kDesignSize);
}

}  // namespace

// Throws, so that a benchmark on the wrong screen ends the run and main() exits with 1.
void require(bool holds, const char* what) {
  if (!holds) throw std::runtime_error(std::string("expected ") + what);
}

Rig::Rig() : realm_(kStartTime), window_(openUnseenWindow()) {
  renderer().paintWholeFrames(true);
}

// The client gets the realm's own start time, so that both clocks agree, and is handed a pointer
// to window_, which must outlive it.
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

void Rig::showHomeAsLeader() {
  showHome();
  foundLegion();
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
  // Dialogues may hold up the fight; touching the middle moves them on until the auto button can
  // be tapped.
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
    // The types repeat in a cycle: with three of them, pieces 1, 2, 3 and 4 get entries 1, 2, 0
    // and 1.
    player.equip.data.push_back(std::make_shared<cEquip>(player, EquipData{id, typeIds[id % typeIds.size()]}));
  }
  game().open("equipment_list");
  settle();
}

void Rig::foundLegion() {
  game().get<JunTuanProxy>().create_guild("铁血营");
  // The founding asks whether to enter the legion; declining keeps the current window.
  game().until("guild.create", [this] { return game().isVisible("btn_cancel"); });
  game().tap("btn_cancel");
  // Asking for the legion's details leads to its window, so waiting for that window also waits for
  // the reply. Going home then lets showLegion() open it anew with the longer list.
  game().get<JunTuanProxy>().getInfo();
  game().until(kLegionWindow);
  game().open(kHomeWindow);
  require(game().player().juntuan.info && game().player().juntuan.list.size() == 1, "a legion of one");
}

void Rig::showLegion(int members) {
  showHome();
  foundLegion();
  RoleJunTuan& legion = game().player().juntuan;
  // The founder is already in the list, so 20 members need 19 more. Their power falls from 19000
  // to 1000, so they are added in descending order.
  for (int index = 1; index < members; ++index) {
    legion.list.push_back({.playerguid = 100'000 + index,
                           .char_name = fmt::format("军士{}", index),
                           .level = 1 + index % 60,
                           .power = 1000.0 * (members - index),
                           .hero_id = kHeads[index % kHeads.size()],
                           .title = 4,
                           .integral_max = index % 500});
  }
  legion.info->number = members;
  game().open(kLegionWindow, UpdateParams{});
  settle();
}

void Rig::showChat(int messages) {
  showHome();
  constexpr auto kLongText = "明日午时，诸位随我攻打虎牢关，不见不散！先到者可得军功，迟到者罚俸三日。";
  const Role& me = game().player().role;
  Json list = Json::list();
  for (int index = 1; index <= messages; ++index) {
    // Every fifth message is the player's own and every third a long one, so message 15 is both.
    const bool own = index % 5 == 0;
    list.push(Json{{"index", index},
                   {"channel", 1},
                   {"guid", own ? me.guid : 100'000 + index},
                   {"name", own ? me.char_name : fmt::format("军士{}", index)},
                   {"content", index % 3 == 0 ? kLongText : fmt::format("第{}条：谁来一同过关？", index)},
                   {"vip", index % 12},
                   {"icon", kHeads[index % kHeads.size()]}});
  }
  // Set before the window opens, so that a read on opening already gets this answer.
  game().network().answer("chatroom.read", Json{{"index", messages}, {"retval", std::move(list)}});
  game().open(kChatWindow);
  settle();
}

void Rig::showBag(int stacks) {
  showHome();
  // All of one type, whose rows have both buttons: the bag sorts by type, so any other mix would show the short and
  // the long bag with other rows.
  const auto& types = game().tables().BasicItems.rows;
  const auto box = std::ranges::find(types, ItemType::kLockedBox, &ItemRow::type);
  require(box != types.end(), "a box that takes a key");
  RoleItems& items = game().player().items;
  items.data.clear();
  // Amounts run from 1 to 99 and start again at 1 with the hundredth stack.
  for (int index = 0; index < stacks; ++index) items.add({.item_id = box->id, .amount = 1 + index % 99});
  game().open(kBagWindow);
  settle();
}

void Rig::showHeroList(int heroes) {
  showHome();
  std::vector<int> typeIds;
  for (const HeroRow& row : game().tables().BasicHeros.rows) {
    if (row.id > 0) typeIds.push_back(row.id);
  }
  RoleHeros& owned = game().player().heros;
  // Heroes already owned count: with 3 of them, a list of 20 gets 17 more, and a request for fewer
  // than are owned adds none.
  for (int index = static_cast<int>(owned.data.size()); index < heroes; ++index) {
    owned.add({.id = 100'000 + index, .hero_id = typeIds[index % typeIds.size()], .level = 1 + index % 60});
  }
  game().open(kHeroListWindow);
  settle();
}

void Rig::showEarlierBattle(const char* window) {
  showHome();
  game().tap("bottom/btn_3");
  settle();
  game().tap("btn_fight");
  game().until(kBattleWindow);
  // The usual battle is entered first because its request names the stage, which the other window
  // then fights again.
  const Json stage = game().network().lastBody("map.combat_1")["map_id"];
  game().openBattle(window, "map.combat_1", {{"map_id", stage}});
  game().until("the fight", [this] {
    if (game().isVisible("dialogue")) game().touch(kDesignSize.center());
    return game().canTap("btn_auto");
  });
  game().tap("btn_auto");
  settle();
}

void Rig::showCallbackBattle() {
  showEarlierBattle(kCallbackBattleWindow);
}

void Rig::showQueueBattle() {
  showEarlierBattle(kQueueBattleWindow);
}

void Rig::showDuel() {
  showHome();
  game().openDuel(0, 2, 3);
  settle();
}

void Rig::frame() {
  const std::int64_t drawn = renderer().framesDrawn();
  game().frames(1);
  game().client().stage().draw();
  // When the step changed nothing and draw() drew no frame, the refresh draws one, so that an
  // iteration does not pass without a drawing to measure.
  if (renderer().framesDrawn() == drawn) renderer().refresh();
}

// Lets a second of game time pass, then draws, so that the renderer holds a frame of the settled
// screen. An error report logged by then fails the run.
void Rig::settle() {
  game().wait(kSettleSeconds);
  frame();
  require(game().log().reports().empty(), "no error reports");
}

}  // namespace tripod
