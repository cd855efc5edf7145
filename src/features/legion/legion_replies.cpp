/*
 * Turns the legion's replies into what the player sees. follow() connects a handler to each
 * signal; the lists are then converted into ladders or handed to their popups, and the fights open
 * the battle window. The handlers take their data from the signal, apart from the badges, which
 * also need the player's legion state. Both battle paths name the legion window as parent and
 * carry the page to return to.
 */
#include "features/legion/legion_replies.h"

#include <fmt/core.h>

#include <algorithm>

#include "features/legion/juntuan_apply.h"
#include "features/legion/juntuan_tz_fight.h"
#include "features/legion/juntuan_tz_log.h"
#include "features/legion/legion_ladder.h"
#include "features/legion/legion_pages.h"
#include "model/config.h"
#include "model/player.h"
#include "model/role_juntuan.h"
#include "shell/params/battle_params.h"
#include "shell/window_factory.h"

namespace tripod {

void LegionReplies::follow() {
  // Ties the connections to this object's lifetime, as the handlers capture this.
  const Scope& run = lifetime();
  signals().connect<LegionViewed>(run, [this](const LegionViewed& viewed) { showMembers(viewed.list); });
  signals().connect<LegionApplicationsListed>(
      run, [this](const LegionApplicationsListed& listed) { get<JunTuanApply>().show(listed.list); });
  signals().connect<LegionDamageRanked>(run, [this](const LegionDamageRanked& ranked) { showDamage(ranked.list); });
  signals().connect<LegionPowerRanked>(run, [this](const LegionPowerRanked& ranked) { showPower(ranked.list); });
  signals().connect<LegionWarBattlesListed>(
      run, [this](const LegionWarBattlesListed& listed) { get<JunTuanTZLog>().show(listed.battles); });
  signals().connect<LegionWarFightListed>(run,
                                          [this](const LegionWarFightListed& listed) { showWarFight(listed.list); });
  signals().connect<LegionFought>(run, [this](const LegionFought& fought) { watch(fought); });
  signals().connect<LegionWarReplayed>(run, [this](const LegionWarReplayed& replay) { watchAgain(replay); });
}

void LegionReplies::showMembers(const std::vector<LegionMember>& members) const {
  Ladder ladder{.title = "军团成员列表"};
  for (const LegionMember& member : members) {
    // No rank or badge is set, so the popup hides both for a member; the title takes the
    // right-hand text.
    ladder.rows.push_back({.guid = member.playerguid,
                           .name = member.char_name,
                           .level = member.level,
                           .power = member.power,
                           .heroType = member.hero_id,
                           .note = Config::guild_title(member.title)});
  }
  get<JunTuanView>().show(std::move(ladder));
}

void LegionReplies::showDamage(const std::vector<LegionDamage>& list) const {
  Ladder ladder{.title = "伤害排行榜"};
  // Places are counted in the order of the reply, which is not sorted here: the first entry gets
  // 1位, the second 2位.
  int rank = 0;
  for (const LegionDamage& entry : list) {
    // The guid stays 0, so the popup fills the row by hand.
    ladder.rows.push_back({.name = entry.char_name,
                           .level = entry.level,
                           .power = entry.power,
                           .heroType = entry.hero_id,
                           .rank = fmt::format("{}位", ++rank),
                           .note = fmt::format("伤害：{}", entry.boss_hurt)});
  }
  get<JunTuanFBLadder>().show(std::move(ladder));
}

void LegionReplies::showPower(const std::vector<LegionRanking>& list) const {
  // Sorted in a copy, as the reply's list is const.
  std::vector<LegionRanking> ranked = list;
  // Highest power first, with equal powers left in the order of the reply: A 50, B 90, C 50
  // becomes B, A, C. The place shown below is each legion's own ladder value, not its position
  // after this sort.
  std::ranges::stable_sort(ranked, std::greater<>(), &LegionRanking::power);
  const RoleJunTuan& state = player().juntuan;
  Ladder ladder{.title = "战力排行榜"};
  for (const LegionRanking& legion : ranked) {
    std::string badge;
    // A last_1 or last_2 of 0 stands for no legion and gives no badge. When both hold the same id,
    // the first badge wins.
    if (state.last_1 != 0 && legion.id == state.last_1) {
      badge = "jt_tz_1.png";
    } else if (state.last_2 != 0 && legion.id == state.last_2) {
      badge = "jt_tz_2.png";
    }
    // The rows describe legions, so they carry no guid and the name is the legion's.
    ladder.rows.push_back({.name = legion.guild_name,
                           .level = legion.level,
                           .power = legion.power,
                           .heroType = legion.hero_id,
                           .rank = fmt::format("{}位", legion.ladder),
                           .badge = badge});
  }
  get<JunTuanTZLadder>().show(std::move(ladder));
}

// An open fight popup takes the fresh lists, even empty ones; a closed one opens only on a fight still running.
void LegionReplies::showWarFight(const WarFightList& list) const {
  JunTuanTZFight& popup = get<JunTuanTZFight>();
  // update() replaces the names and rows without running show() again, which would set up the
  // listener and timer a second time.
  if (popup.display()) return popup.update(list);
  if (list.a_list.empty() && list.d_list.empty()) return tell("此轮战斗已结束，请刷新军团战后再试！");
  popup.show(list);
}

void LegionReplies::watch(const LegionFought& fought) const {
  // Boss fights return to the dungeon page and every other kind to the war page.
  const int page = (fought.kind == LegionBattle::kBoss ? kDungeonPage : kWarPage).index;
  // No look is passed here, unlike in watchAgain().
  windows().replaceWindow(kBattleWindow, BattleParams{.parent = kLegionWindow, .result = fought.result, .index = page},
                          Leave::kKeep);
}

void LegionReplies::watchAgain(const LegionWarReplayed& replay) const {
  // The log is opened from the fight popup, so either or both may be showing. They are closed
  // before the battle window takes over, the log first.
  if (get<JunTuanTZLog>().display()) get<JunTuanTZLog>().hideAtOnce();
  if (get<JunTuanTZFight>().display()) get<JunTuanTZFight>().hideAtOnce();
  const WarBattle& battle = replay.battle;
  // A replay may show two other players, so the names, levels, heroes and outcome come from the
  // logged battle.
  windows().replaceWindow(kBattleWindow,
                          BattleParams{.parent = kLegionWindow,
                                       .result = replay.result,
                                       .look = BattleLook{.a_name = battle.a_name,
                                                          .a_level = battle.a_level,
                                                          .a_hero_id = battle.a_hero_id,
                                                          .d_name = battle.d_name,
                                                          .d_level = battle.d_level,
                                                          .d_hero_id = battle.d_hero_id,
                                                          .type = battle.type},
                                       .index = kWarPage.index},
                          Leave::kKeep);
}

}  // namespace tripod
