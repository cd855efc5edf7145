/*
 * Sends the guild requests and keeps the legion state on the player in step with the replies. A
 * typical handler stops when the reply has no return value or `info` is empty, which means the
 * player has no legion; otherwise it patches the state first and then sends a message or runs the
 * caller's callback. Entering takes two requests in a row, `getInfo` and then the members or the
 * list of legions, and the window opens after the second reply. Leaving empties `info`, so late
 * replies about the old legion mostly stop at that check.
 */
#include "proxy/juntuan_proxy.h"

#include <algorithm>

#include "data/fields.h"
#include "engine/scheduler.h"
#include "engine/stage.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_juntuan.h"
#include "model/role_troops.h"
#include "proxy/outcomes.h"
#include "shell/message_box.h"

namespace tripod {
namespace {

// The wait between two attempts of `getInfo` to get its request out.
constexpr double kRetrySeconds = 0.25;

RoleJunTuan& legion(Player& player) {
  return player.juntuan;
}

}  // namespace

// The quoted names here and in the functions below are the keys of the reply. They must match what
// the server sends, whatever the members are called.
void LegionApplication::fields(Fields& f) {
  f("id", id)("playerguid", playerguid)("char_name", char_name)("level", level)("power", power);
  f("hero_id", hero_id);
}

void LegionDamage::fields(Fields& f) {
  f("char_name", char_name)("level", level)("power", power)("boss_hurt", boss_hurt)("hero_id", hero_id);
}

void WarFight::fields(Fields& f) {
  f("id", id)("rank", rank)("is_over", is_over)("win", win)("a_name", a_name)("a_level", a_level);
  f("a_power", a_power)("d_name", d_name)("d_level", d_level)("d_power", d_power);
}

void WarEntrant::fields(Fields& f) {
  f("guild_id", guild_id)("guild_name", guild_name)("power", power)("level", level);
}

void WarMember::fields(Fields& f) {
  f("guild_id", guild_id)("playerguid", playerguid)("char_name", char_name)("power", power)("win_times", win_times);
  f("troop_hp", troop_hp)("troop_hp_all", troop_hp_all)("war_out", war_out)("hero_id", hero_id);
}

void WarFightList::fields(Fields& f) {
  f("id", id)("a_guild_name", a_guild_name)("d_guild_name", d_guild_name)("a_list", a_list)("d_list", d_list);
}

void WarBattle::fields(Fields& f) {
  f("id", id)("a_name", a_name)("a_level", a_level)("d_name", d_name)("d_level", d_level)("type", type);
  f("a_hero_id", a_hero_id)("d_hero_id", d_hero_id);
}

void WarBattles::fields(Fields& f) {
  f("a_guild_name", a_guild_name)("d_guild_name", d_guild_name)("list", list);
}

void LegionRanking::fields(Fields& f) {
  f("id", id)("guild_name", guild_name)("level", level)("power", power)("ladder", ladder)("hero_id", hero_id);
}

// Used by both `getList` and the second step of `getInfo`. Callers check `hasRetval` first, since
// the stored list is replaced without a further look.
void storeLegionList(Player& player, const Reply& reply) {
  RoleJunTuan& state = legion(player);
  state.guild_list_info = readRecord<LegionListInfo>(reply.retval());
  state.listFetched = true;
  const LegionListInfo& listed = state.guild_list_info;
  // The application follows the reply, which names none when it has no id.
  state.apply_id = listed.apply_id > 0 && listed.apply_name ? listed.apply_id : 0;
  // The old name stays behind when `apply_id` drops to 0, so `apply_name` counts only while
  // `apply_id` is above 0. For example, a reply with id 7 but no name gives 0 and leaves the name
  // alone.
  if (state.apply_id > 0) state.apply_name = *listed.apply_name;
  if (listed.last_1) state.last_1 = *listed.last_1;
  if (listed.last_2) state.last_2 = *listed.last_2;
}

void JunTuanProxy::onDataInitCompleteHandler(const Reply& reply) {
  legion(player()).setInfo(reply["info"]);
}

// Loads the legion and opens its window. With `whenFree`, a request that could not go out is tried
// again until one does; otherwise it is simply dropped.
void JunTuanProxy::getInfo(bool whenFree) {
  const bool sent = doCall("guild.getInfo", {}, [this](const Reply& reply) { onGetInfoCompleteHandler(reply); });
  // Passing true again keeps the attempts going, one each quarter of a second. The timer is tied
  // to `lifetime()`, because the callback uses this proxy.
  if (!sent && whenFree) stage().scheduler().after(lifetime(), kRetrySeconds, [this] { getInfo(true); });
}

void JunTuanProxy::onGetInfoCompleteHandler(const Reply& reply) {
  if (!reply.hasRetval()) return;
  RoleJunTuan& state = legion(player());
  // Anything but a record becomes an empty record, so that no war data from an earlier reply
  // remains and readers still find a record.
  state.guild_war = reply["guild_war"].isRecord() ? reply["guild_war"] : Json::record();
  state.setInfo(reply["info"]);
  // `setInfo` has just decided whether there is a legion, and this picks the second request:
  // members for a legion, the list of legions to join without one.
  if (state.info) {
    doCall("guild.getMembers", {}, [this](const Reply& members) {
      // A reply without a list keeps the members already held, and the window opens all the same.
      if (members["list"].isList()) legion(player()).list = readRecord<std::vector<LegionMember>>(members["list"]);
      openLegion();
    });
    return;
  }
  // Without a legion, members of a former one must not linger while the list of legions is
  // fetched.
  state.list.clear();
  doCall("guild.getList", {}, [this](const Reply& list) {
    // In this branch an empty reply opens no window, as there would be no list to show.
    if (!list.hasRetval()) return;
    storeLegionList(player(), list);
    openLegion();
  });
}

void JunTuanProxy::openLegion() {
  windows().replaceWindow(kLegionWindow, UpdateParams{});
}

// `listed` runs only after the list has been stored, so it can read the new state from the player.
// It does not run when the reply has no return value.
void JunTuanProxy::getList(const std::optional<std::string>& name, std::function<void()> listed, bool overlay) {
  Json fields = Json::record();
  // The key is sent only when a name was given. An empty text still counts as a name and is sent
  // as such.
  if (name) fields.set("guild_name", *name);
  doCall("guild.getList", fields,
         [this, listed = std::move(listed)](const Reply& reply) {
           if (!reply.hasRetval()) return;
           storeLegionList(player(), reply);
           listed();
         },
         {.overlay = overlay ? Overlay::kHint : Overlay::kNone});
}

void JunTuanProxy::create_guild(const std::string& name) {
  doCall("guild.create", {{"icon", 1}, {"guild_name", name}}, [this](const Reply& reply) {
    if (!reply.hasRetval()) return;
    const auto enter = [this] {
      windows().replaceWindow(kHomeWindow);
      // Waits its turn if another call is pending once the home screen is up; a plain `getInfo`
      // would then drop the entry the player has just confirmed.
      getInfo(true);
    };
    messagebox().showText({.text = "主公，军团创建成功，马上进入军团吗？", .callback = whenOk(enter)});
  });
}

void JunTuanProxy::apply(int id) {
  doCall("guild.apply", {{"id", id}}, [this](const Reply& reply) {
    if (!reply.hasRetval()) return;
    RoleJunTuan& state = legion(player());
    const int applied = reply["apply_id"].toInt();
    // An application is recorded only with both a positive id and a name, the same rule that
    // `storeLegionList` follows; otherwise the earlier one stays.
    if (applied > 0 && reply.retval().has("apply_name")) {
      state.apply_id = applied;
      state.apply_name = reply["apply_name"].toText();
    }
    if (reply.retval().has("apply_id")) tell("已提交申请，请等待团长通过申请！");
    notify(LegionApplied{});
  });
}

void JunTuanProxy::view(int id) {
  doCall("guild.view", {{"guild_id", id}},
         [this](const Reply& reply) { notify(LegionViewed{readRecord<std::vector<LegionMember>>(reply["list"])}); });
}

void JunTuanProxy::getApply() {
  doCall("guild.getApply", {}, [this](const Reply& reply) {
    notify(LegionApplicationsListed{readRecord<std::vector<LegionApplication>>(reply["list"])});
  });
}

void JunTuanProxy::getApplyAmount() {
  doCallInBackground("guild.getApplyAmount", {}, [this](const Reply& reply) {
    const Json& amount = reply["amount"];
    // The count may come as a number or as text. Any other value keeps the last count, and the
    // message goes out either way.
    if (amount.isNumber() || amount.isText()) legion(player()).apply_amount = amount.toInt();
    notify(LegionApplicationsCounted{});
  });
}

void JunTuanProxy::apply_manage(int id, int type) {
  doCall("guild.apply_manage", {{"id", id}, {"type", type}}, [this](const Reply& reply) {
    if (!reply.hasRetval()) return;
    // The list grows only when the reply brings the new member's record. The message carries the
    // id of the application in both cases, so that its row can be found.
    if (reply["role"].isRecord()) legion(player()).list.push_back(readRecord<LegionMember>(reply["role"]));
    notify(LegionApplicationHandled{reply["id"].toInt()});
  });
}

void JunTuanProxy::quit() {
  doCall("guild.quit", {}, [this](const Reply& reply) { onDismissCompleteHandler(reply); });
}

void JunTuanProxy::dismiss() {
  doCall("guild.dismiss", {}, [this](const Reply& reply) { onDismissCompleteHandler(reply); });
}

// Ends both `quit` and `dismiss`, since either way the player is left without a legion. A reply
// without a return value changes nothing, and the player stays where he is.
void JunTuanProxy::onDismissCompleteHandler(const Reply& reply) {
  if (!reply.hasRetval()) return;
  // Cleared before the home screen shows, so that the power it uploads has no legion skills in it.
  legion(player()).info.reset();
  windows().replaceWindow(kHomeWindow);
}

void JunTuanProxy::changeNotice(const std::string& text) {
  doCall("guild.changeNotice", {{"notice", text}}, [this](const Reply& reply) {
    // Looked up when the reply arrives, not when the request is sent, because the legion may have
    // been left in between.
    auto& info = legion(player()).info;
    if (!reply.hasRetval() || !info) return;
    // The text shown is the one the server returns, which need not equal the one typed; without it
    // the old notice stays.
    info->notice = reply["notice"].toText(info->notice);
    notify(LegionNoticeChanged{});
  });
}

// One reply can change two titles: `d_guid` and `d_title` describe the promoted member, while
// `title` is the player's own new title. Each part is handled only when its key is present.
void JunTuanProxy::titleUp(Guid playerguid) {
  doCall("guild.titleUp", {{"playerguid", playerguid}}, [this](const Reply& reply) {
    RoleJunTuan& state = legion(player());
    if (!reply.hasRetval() || !state.info) return;
    if (reply.retval().has("d_guid")) {
      const Guid promoted = reply["d_guid"].toInt64();
      for (LegionMember& member : state.list) {
        if (member.playerguid == promoted) member.title = reply["d_title"].toInt();
      }
    }
    // Stays none when the reply does not touch the player's own title, so that listeners can tell
    // the two cases apart.
    std::optional<int> own;
    if (reply.retval().has("title")) {
      own = reply["title"].toInt();
      // The player's own title is held twice, in `info` and in his entry in the member list. Both
      // are set together so that they agree.
      state.info->title = *own;
      if (LegionMember* self = state.member(player().role.guid)) self->title = *own;
    }
    notify(LegionTitleChanged{own});
  });
}

void JunTuanProxy::titleDown(Guid playerguid) {
  doCall("guild.titleDown", {{"playerguid", playerguid}}, [this](const Reply& reply) {
    RoleJunTuan& state = legion(player());
    if (!reply.hasRetval() || !state.info) return;
    if (reply.retval().has("d_guid")) {
      // The member may no longer be in the local list; then no title changes, but the message is
      // still sent.
      if (LegionMember* member = state.member(reply["d_guid"].toInt64())) member->title = reply["d_title"].toInt();
    }
    notify(LegionTitleLowered{});
  });
}

void JunTuanProxy::fired(Guid playerguid) {
  doCall("guild.fired", {{"playerguid", playerguid}}, [this](const Reply& reply) {
    RoleJunTuan& state = legion(player());
    if (!reply.hasRetval() || !state.info) return;
    if (reply.retval().has("d_guid")) {
      const auto gone = std::ranges::find(state.list, reply["d_guid"].toInt64(), &LegionMember::playerguid);
      // The head count falls only when an entry was really removed, so a guid that is not in the
      // list, or one reported twice, lowers it just once at most.
      if (gone != state.list.end()) {
        state.list.erase(gone);
        --state.info->number;
      }
    }
    notify(LegionMemberFired{});
  });
}

void JunTuanProxy::donate(int type, int times) {
  // Type 1 counts towards `gold_add` and any other type towards `stone_add`, by the `times` of the
  // reply and not by those asked for. If 10 were requested with type 2 and the reply says 5,
  // `stone_add` rises by 5 and `gold_add` stays.
  doCall("guild.donate", {{"type", type}, {"times", times}}, [this, type](const Reply& reply) {
    RoleJunTuan& state = legion(player());
    if (!reply.hasRetval() || !state.info) return;
    updateRecord(state.info->level, reply["level"]);
    updateRecord(state.info->exp, reply["exp"]);
    (type == 1 ? state.info->gold_add : state.info->stone_add) += reply["times"].toInt();
    // `integral` is the contribution gained by this donation, as it is for `shangxiang`. The
    // replies to `daily_reward` and `skillUp` carry the resulting total under the same key, so
    // those two assign it instead of adding.
    const Amount integral = reply["integral"].toInt64();
    state.addIntegral(player().role.guid, integral);
    notify(LegionDonated{integral});
  });
}

void JunTuanProxy::shangxiang(int type) {
  doCall("guild.shangxiang", {{"type", type}}, [this](const Reply& reply) {
    RoleJunTuan& state = legion(player());
    if (!reply.hasRetval() || !state.info) return;
    updateRecord(state.info->shangxiang, reply["type"]);
    updateRecord(state.info->level, reply["level"]);
    updateRecord(state.info->exp, reply["exp"]);
    state.addIntegral(player().role.guid, reply["integral"].toInt64());
    notify(LegionIncenseOffered{reply.gains.add_str});
  });
}

void JunTuanProxy::daily_reward() {
  const auto drawn = [this](const Reply& reply) {
    RoleJunTuan& state = legion(player());
    if (!reply.hasRetval() || !state.info) return;
    // Marked as drawn before the message goes out, so that a screen redrawn by it finds the new
    // state.
    state.info->daily = 1;
    if (reply.retval().has("integral")) {
      // The new total, written over the old one.
      if (LegionMember* self = state.member(player().role.guid)) self->integral = reply["integral"].toInt64();
    }
    showGainsSideBySide(reply);
    notify(LegionSalaryDrawn{});
  };
  doCall("guild.daily_reward", {}, drawn);
}

void JunTuanProxy::shop(int id) {
  // Needs no `info` check, because nothing of the legion is changed here.
  const auto bought = [this](const Reply& reply) {
    if (!reply.hasRetval()) return;
    showGains(reply);
    notify(LegionGoodsBought{});
  };
  doCall("guild.shop", {{"id", id}}, bought);
}

void JunTuanProxy::skillUp(int id) {
  doCall("guild.skillUp", {{"id", id}}, [this](const Reply& reply) {
    RoleJunTuan& state = legion(player());
    // The skills themselves are the proof of success: without them there is no message and no box.
    if (!reply.hasRetval() || !reply.retval().has("guild_skills")) return;
    // The skill levels are kept on the role, not in the legion's `info`, and the whole list is
    // replaced.
    player().role.guild_skills = NumberList::parse(reply["guild_skills"].toText());
    // A reply without the contribution left keeps the one shown.
    if (reply.retval().has("integral")) {
      if (LegionMember* self = state.member(player().role.guid)) self->integral = reply["integral"].toInt64();
    }
    tell("技能升级成功！");
    notify(LegionSkillRaised{});
  });
}

// `loaded` runs once the boss fields are in place, and also when the reply names no boss, in which
// case the old fields stay. It does not run when the reply is empty or the legion is gone.
void JunTuanProxy::get_fb(std::function<void()> loaded) {
  const auto onBoss = [this, loaded = std::move(loaded)](const Reply& reply) {
    auto& info = legion(player()).info;
    if (!reply.hasRetval() || !info) return;
    if (const Json& boss = reply["info"]; boss.isRecord()) {
      updateRecord(info->boss_id, boss["boss_id"]);
      updateRecord(info->boss_level, boss["boss_level"]);
      // Text is the only form accepted; anything else clears the field, so that the state of an
      // earlier boss does not carry over.
      info->boss = boss["boss"].isText() ? boss["boss"].toText() : "";
    }
    loaded();
  };
  doCall("guild.get_fb", {}, onBoss, {.overlay = Overlay::kHint});
}

void JunTuanProxy::boss() {
  const auto onFight = [this](const Reply& reply) {
    auto& info = legion(player()).info;
    if (!reply.hasRetval() || !info) return;
    // The stamp and the troops are taken before the fight record is looked at, so they are up to
    // date even when no battle opens.
    updateRecord(info->boss_stamp, reply["boss_stamp"]);
    if (reply["troops"].isList()) player().troops.init(reply["troops"]);
    // A reply without a fight record opens no battle.
    if (!reply["result"]["retval"].isRecord()) return;
    notify(LegionFought{LegionBattle::kBoss, takeFight(player(), reply["result"])});
  };
  doCall("guild.boss", {}, onFight);
}

void JunTuanProxy::fb_ladder() {
  doCall("guild.fb_ladder", {}, [this](const Reply& reply) {
    notify(LegionDamageRanked{readRecord<std::vector<LegionDamage>>(reply["list"])});
  });
}

// Unlike in `get_fb`, an empty reply is reported, by calling `loaded` with null, so callers must
// test the pointer. Without a legion `loaded` is not called at all.
void JunTuanProxy::getWarLog(std::function<void(const WarLog*)> loaded) {
  const auto onLog = [this, loaded = std::move(loaded)](const Reply& reply) {
    auto& info = legion(player()).info;
    if (!info) return;
    if (!reply.hasRetval()) return loaded(nullptr);
    updateRecord(info->troop_save, reply["troop_save"]);
    updateRecord(info->is_in, reply["is_in"]);
    const WarLog log{.list = readRecord<std::vector<WarFight>>(reply["list"]),
                     .in_id = reply["in_id"].toInt(),
                     .war_list = readRecord<std::vector<WarEntrant>>(reply["war_list"])};
    // The log is a local of this handler. The pointer is valid only during the call, and a
    // callback that needs the data later must copy it.
    loaded(&log);
  };
  doCall("guild.getWarLog", {}, onLog, {.overlay = Overlay::kHint});
}

void JunTuanProxy::getWarFightList(int id) {
  doCall("guild.getWarFightList", {{"id", id}}, [this](const Reply& reply) {
    auto& info = legion(player()).info;
    if (!reply.hasRetval() || !info) return;
    updateRecord(info->war_get_reward, reply["war_get_reward"]);
    notify(LegionWarFightListed{readRecord<WarFightList>(reply.retval())});
  });
}

void JunTuanProxy::getWarLogList(int id) {
  doCall("guild.getWarLogList", {{"id", id}}, [this](const Reply& reply) {
    // Past battles are passed straight on and leave the legion state alone, so no `info` is
    // needed.
    if (reply.hasRetval()) notify(LegionWarBattlesListed{readRecord<WarBattles>(reply.retval())});
  });
}

void JunTuanProxy::getLogResult(const WarBattle& battle) {
  // The entry goes with its own request, so that a later touch cannot change what this reply replays.
  doCall("guild.getLogResult", {{"id", battle.id}}, [this, battle](const Reply& reply) {
    // The return value is only the test here; the battle is read from the whole body of the reply.
    if (reply.retval().isRecord()) notify(LegionWarReplayed{battle, readRecord<combat::BattleRecord>(reply.body)});
  });
}

// Follows the same steps as `boss`, with the war's own stamp and with another player as the
// opponent. The message says `kWar`, which lets listeners tell the two fights apart.
void JunTuanProxy::fight(Guid playerguid) {
  const auto onFight = [this](const Reply& reply) {
    auto& info = legion(player()).info;
    if (!reply.hasRetval() || !info) return;
    updateRecord(info->war_stamp, reply["war_stamp"]);
    if (reply["troops"].isList()) player().troops.init(reply["troops"]);
    // A reply without a fight record opens no battle.
    if (!reply["result"]["retval"].isRecord()) return;
    notify(LegionFought{LegionBattle::kWar, takeFight(player(), reply["result"])});
  };
  doCall("guild.fight", {{"d_guid", playerguid}}, onFight, {.overlay = Overlay::kHint});
}

void JunTuanProxy::save() {
  doCall("guild.save_war", {}, [this](const Reply& reply) {
    auto& info = legion(player()).info;
    if (!reply.hasRetval() || !info) return;
    // Set here without reading a value from the reply; the next `getWarLog` reads the field from
    // the server again.
    info->troop_save = 1;
    notify(LegionWarStateSaved{});
  });
}

void JunTuanProxy::war_get_reward() {
  const auto claimed = [this](const Reply& reply) {
    auto& info = legion(player()).info;
    if (!reply.hasRetval() || !info) return;
    // Set before the gains are shown and the message is sent, so that whatever reacts to them sees
    // the reward as claimed.
    info->war_get_reward = 1;
    showGainsSideBySide(reply);
    notify(LegionWarRewardClaimed{});
  };
  doCall("guild.war_get_reward", {}, claimed);
}

void JunTuanProxy::power_ladder() {
  doCall("guild.power_ladder", {}, [this](const Reply& reply) {
    RoleJunTuan& state = legion(player());
    // These are the same two fields that `storeLegionList` fills, so the ranking and the list of
    // legions share one pair of values, and the latest reply to carry them counts.
    updateRecord(state.last_1, reply["last_1"]);
    updateRecord(state.last_2, reply["last_2"]);
    notify(LegionPowerRanked{readRecord<std::vector<LegionRanking>>(reply["list"])});
  });
}

}  // namespace tripod
