/*
 * Answers the legion requests: membership, titles, contributions, shop, skills, boss and war.
 * Handlers that need a legion get it from ownGuild, which refuses a player without one, and then
 * check title, points or limits before they change records and fill the reply. Titles are numbers
 * in which a smaller one ranks higher, so an officer is whoever stands at kDeputy or below.
 * Contributions go through addExp for the legion and credit for the member, and replyGrowth then
 * reports both. Boss and war requests are handed to GuildBoss and GuildWar objects built for the
 * single call.
 */
#include <algorithm>
#include <array>

#include "base/text.h"
#include "data/item_rows.h"
#include "data/legion_rows.h"
#include "data/tables.h"
#include "model/calendar.h"
#include "model/config.h"
#include "model/config_values.h"
#include "realm/commands.h"
#include "realm/guild_boss.h"
#include "realm/guild_war.h"
#include "realm/guilds.h"
#include "realm/world.h"

namespace tripod::realm {
namespace {

constexpr int kNoticeLength = 200;
constexpr int kNameLength = 12;
constexpr int kLegionSkills = 5;

// Expects a member of this legion, which holds when the guild comes from ownGuild for the same
// player. The leader passes too, since that title is smaller than the deputy's.
void requireOfficer(const Guild& guild, const Character& who) {
  require(guild.titleOf(who.guid()) <= kDeputy, Error::kNotAllowed);
}

// Also called with its result ignored, where a handler only needs to refuse players without a
// legion.
Guild ownGuild(const Call& call) {
  const std::optional<Guild> guild = guildOf(call.me());
  require(guild.has_value(), Error::kNotFound);
  return *guild;
}

void getInfo(Call& call) {
  // Must run before guildOf, so that a player admitted by it already gets the legion's info in
  // this reply.
  admitWaitingApplicant(call.me());
  call.reply("guild_war", Json::list());
  const std::optional<Guild> guild = guildOf(call.me());
  // Having no legion is a normal answer here, not an error: the reply then holds just the empty
  // war list.
  if (!guild) return;
  Json info = guild->infoFor(call.me());
  const Json war = GuildWar(call.world()).warLog(call.me());
  for (const char* field : {"troop_save", "is_in"}) info.set(field, war[field].toText());
  info.set("war_stamp", call.me().state("guild")["war_stamp"]);
  call.reply("info", info);
}

void getMembers(Call& call) {
  call.reply("list", ownGuild(call).memberList());
}

void getList(Call& call) {
  const std::string wanted = call.body()["guild_name"].toText();
  Json list = Json::list();
  for (const Guild& guild : guilds(call.world())) {
    // An empty search text lists every legion. Otherwise the name must contain the text exactly as
    // typed, upper and lower case being distinct.
    if (wanted.empty() || guild.name().find(wanted) != std::string::npos) list.push(guild.listing());
  }
  call.reply("list", list);
  if (const auto winners = GuildWar(call.world()).lastWinners()) {
    call.reply("last_1", winners->first);
    call.reply("last_2", winners->second);
  }
  const Record application = call.me().state("guild");
  // The stored id may belong to no existing legion, either because nothing was applied for or
  // because the legion is gone; both apply fields are then left out.
  if (const std::optional<Guild> applied = findGuild(call.world(), application["apply_id"])) {
    call.reply("apply_id", applied->id());
    call.reply("apply_name", applied->name());
  }
}

void create(Call& call) {
  require(!guildOf(call.me()), Error::kNotAllowed);
  const std::string name = call.text("guild_name");
  // The limit counts characters, not bytes, so a name of 12 multi-byte characters still fits.
  require(!name.empty() && characterCount(name) <= kNameLength, Error::kBadName);
  require(!findGuildNamed(call.world(), name), Error::kNameTaken);
  // The price is taken only after membership, name length and name uniqueness have passed.
  call.charge({.stone = call.config().guild_create});
  foundGuild(call.me(), name);
}

void apply(Call& call) {
  require(!guildOf(call.me()), Error::kNotAllowed);
  const std::optional<Guild> guild = findGuild(call.world(), call.number("id"));
  require(guild.has_value(), Error::kNotFound);
  // A full legion takes no applications, but it can fill up later, so applyManage tests this again
  // on acceptance.
  require(!guild->isFull(), Error::kAtLimit);
  guild->addApplication(call.me());
  call.reply("apply_id", guild->id());
  call.reply("apply_name", guild->name());
}

void view(Call& call) {
  const std::optional<Guild> guild = findGuild(call.world(), call.number("guild_id"));
  require(guild.has_value(), Error::kNotFound);
  call.reply("list", guild->memberList());
}

void getApply(Call& call) {
  const Guild guild = ownGuild(call);
  requireOfficer(guild, call.me());
  // Comes before the list is read, so that the reply shows whatever this call changes.
  guild.inviteComputers();
  call.reply("list", guild.applicationList());
}

void getApplyAmount(Call& call) {
  const Guild guild = ownGuild(call);
  guild.inviteComputers();
  // An ordinary member gets 0 instead of an error, so any member may ask for this count.
  call.reply("amount", guild.titleOf(call.me().guid()) <= kDeputy ? guild.applicationCount() : 0);
}

void applyManage(Call& call) {
  const Guild guild = ownGuild(call);
  requireOfficer(guild, call.me());
  const int id = call.number("id");
  // Type 1 accepts and type 2 rejects. The application is taken off the list in both cases.
  const bool accepted = call.number("type", 1, 2) == 1;
  const Character applicant = guild.takeApplication(id);
  if (accepted) {
    // The applicant may have entered another legion since applying. Joining without this test
    // would put one player into two legions.
    require(!guildOf(applicant), Error::kInUse);
    require(!guild.isFull(), Error::kAtLimit);
    guild.join(applicant, kRecruit);
    call.reply("role", guild.memberRecord(applicant));
  }
  call.reply("id", id);
}

void quit(Call& call) {
  const Guild guild = ownGuild(call);
  // The leader cannot simply go, as the legion would be left without one. The ways out are to hand
  // the lead to a deputy through titleUp or to disband.
  require(guild.titleOf(call.me().guid()) != kLeader, Error::kNotAllowed);
  guild.leave(call.me());
}

void dismiss(Call& call) {
  const Guild guild = ownGuild(call);
  require(guild.titleOf(call.me().guid()) == kLeader, Error::kNotAllowed);
  guild.disband();
}

void changeNotice(Call& call) {
  const Guild guild = ownGuild(call);
  requireOfficer(guild, call.me());
  const std::string notice = call.text("notice");
  // Counted in characters, not bytes. An empty notice passes and clears the old one.
  require(characterCount(notice) <= kNoticeLength, Error::kBadParameter);
  guild.record().set("notice", notice);
  call.reply("notice", notice);
}

/// The member whom the player may manage: one of the same legion with a lower title, by an officer. One of another
/// legion, an applicant and an outsider are not found, whatever their title elsewhere.
Character managed(const Call& call, const Guild& guild) {
  const Guid target = call.number("playerguid");
  require(guild.titleOf(target) != kOutsider, Error::kNotFound);
  const int mine = guild.titleOf(call.me().guid());
  // The comparison is strict, so equals cannot manage each other and nobody can manage themselves.
  // The second half keeps out members below deputy, who would otherwise have power over still
  // lower titles.
  require(guild.titleOf(target) > mine && mine <= kDeputy, Error::kNotAllowed);
  return call.world().character(target);
}

void titleUp(Call& call) {
  const Guild guild = ownGuild(call);
  const Character member = managed(call, guild);
  const int mine = guild.titleOf(call.me().guid());
  const int theirs = guild.titleOf(member.guid());
  // A deputy may raise a member only to a title still below the deputy's own: from two steps below
  // to one step below, but not from one step below to equal rank. The leader is free of this
  // limit.
  require(mine == kLeader || theirs - mine > 1, Error::kNotAllowed);
  // Raising a deputy hands over the lead. Both titles change together, so the legion keeps exactly
  // one leader, and the reply tells the caller the new title.
  if (mine == kLeader && theirs == kDeputy) {
    guild.setTitle(member, kLeader);
    guild.setTitle(call.me(), kDeputy);
    call.reply("title", kDeputy);
  } else {
    guild.setTitle(member, theirs - 1);
  }
  call.reply("d_guid", member.guid());
  call.reply("d_title", guild.titleOf(member.guid()));
}

void titleDown(Call& call) {
  const Guild guild = ownGuild(call);
  const Character member = managed(call, guild);
  const int theirs = guild.titleOf(member.guid());
  // Recruit is the lowest title, so a recruit can only be fired, not lowered further.
  require(theirs < kRecruit, Error::kNotAllowed);
  guild.setTitle(member, theirs + 1);
  call.reply("d_guid", member.guid());
  call.reply("d_title", theirs + 1);
}

void fired(Call& call) {
  const Guild guild = ownGuild(call);
  const Character member = managed(call, guild);
  guild.leave(member);
  // Marks a removal by an officer, which a member who leaves through quit does not get from that
  // handler.
  member.state("guild").set("kicked", 1);
  call.reply("d_guid", member.guid());
}

/// Legion experience, which raises the level while it reaches the level's need.
void addExp(const Call& call, const Guild& guild, Amount exp) {
  const Record record = guild.record();
  Amount total = record["exp"] + exp;
  int level = guild.level();
  // One contribution can raise several levels. With needs of 100 and 300, a total of 450 at the
  // first level leaves 350, then 50, two levels higher. At the last level in the table the loop
  // stops and the experience just keeps adding up.
  while (const JunTuanExpRow* row = call.tables().BasicJunTuanExp.find(level)) {
    if (total < row->exp || !call.tables().BasicJunTuanExp.find(level + 1)) break;
    total -= row->exp;
    ++level;
  }
  record.set({{"level", level}, {"exp", total}});
}

// Call it after addExp, since level and experience are read back from the guild. The amount is
// sent twice, once as the legion's gain and once as the member's.
void replyGrowth(Call& call, const Guild& guild, Amount integral) {
  call.reply("inc_guild_exp", integral);
  call.reply("level", guild.level());
  call.reply("exp", guild.record()["exp"]);
  call.reply("integral", integral);
}

void donate(Call& call) {
  const Guild guild = ownGuild(call);
  const int type = call.number("type", 1, 2);
  const int times = call.number("times", 1, 10);
  const Donation& offer = found(call.config().guild_donate.find(type));
  const Record today = call.me().today("guild");
  // Silver and ingot donations are counted apart, so using up one leaves the other open for the
  // day.
  const char* counter = type == 1 ? "gold_add" : "stone_add";
  // The whole batch must fit. With a limit of 10 and 8 already given, a request for 3 is refused,
  // not cut down to 2.
  require(today[counter] + times <= offer.daily_limit, Error::kNoTimesLeft);
  today.add(counter, times);
  call.charge(type == 1 ? Cost{.gold = offer.cost * times} : Cost{.stone = offer.cost * times});
  // The same amount goes to the legion as experience and to the member as points; with a gain of
  // 20, three donations give 60 to each.
  addExp(call, guild, offer.gain * times);
  guild.credit(call.me(), offer.gain * times);
  replyGrowth(call, guild, offer.gain * times);
  call.reply("times", times);
}

void shangxiang(Call& call) {
  const Guild guild = ownGuild(call);
  const int type = call.number("type", 1, 3);
  const Incense& incense = found(call.config().shangxiang.find(type));
  const Record today = call.me().today("guild");
  // The field stores the chosen type, which is at least 1, so any one of the three uses up the
  // day.
  require(today["shangxiang"] == 0, Error::kNoTimesLeft);
  today.set("shangxiang", type);
  call.charge({.gold = incense.gold, .stone = incense.stone});
  call.restore(kActionPoint, incense.action_point);
  call.grant(Reward{.honour = incense.honour});
  addExp(call, guild, incense.guild_exp);
  guild.credit(call.me(), incense.guild_exp);
  replyGrowth(call, guild, incense.guild_exp);
  call.reply("type", type);
}

void dailyReward(Call& call) {
  const Guild guild = ownGuild(call);
  call.me().today("guild").claim("daily");
  const JunTuanRewardRow& salary =
      legionSalary(call.tables().BasicJunTuanReward, guild.level(), guild.titleOf(call.me().guid()));
  // The points are condition and price at once: a member with 120 points and a requirement of 100
  // is paid and keeps 20.
  require(guild.integralOf(call.me()) >= salary.req_integral, Error::kConditionNotMet);
  guild.credit(call.me(), -salary.req_integral, false);
  call.grant(salary.reward);
  call.reply("integral", guild.integralOf(call.me()));
}

void shop(Call& call) {
  ownGuild(call);
  const JunTuanShopRow& offer = found(call.tables().BasicJunTuanShop.find(call.number("id")));
  // Each offer is sold on one weekday only, judged by the calendar day of the current time.
  require(offer.weeks == calendarOf(call.now()).weekday, Error::kItemNotForSale);
  call.charge({.items = {{kLegionCoin, offer.req_number}}});
  call.grant(offer.change);
}

void skillUp(Call& call) {
  const Guild guild = ownGuild(call);
  const int skill = call.number("id", 1, kLegionSkills);
  NumberList learned = call.role().numbers("guild_skills");
  const int level = learned.at(skill);
  // Two table rows take part: the row of the current level sets the price in points, while the row
  // of the next level sets the legion level needed. A missing next row means the skill is at its
  // top.
  const JunTuanSkillRow& now = found(findLegionSkill(call.tables().BasicJunTuanSkills, skill, level));
  const JunTuanSkillRow* next = findLegionSkill(call.tables().BasicJunTuanSkills, skill, level + 1);
  require(next != nullptr, Error::kAtLimit);
  require(next->req_guild_level <= guild.level(), Error::kConditionNotMet);
  require(guild.integralOf(call.me()) >= now.req_integral, Error::kConditionNotMet);
  guild.credit(call.me(), -now.req_integral, false);
  // Changes only the list in memory; the new level is stored by the set on the role below, which
  // comes before updatePower so that the power reflects it.
  learned.set(skill, level + 1);
  call.role().set("guild_skills", learned.text());
  call.me().updatePower();
  call.reply("guild_skills", learned.text());
  call.reply("integral", guild.integralOf(call.me()));
}

void getFb(Call& call) {
  call.reply("info", GuildBoss(ownGuild(call)).info());
}

void boss(Call& call) {
  call.reply("result", GuildBoss(ownGuild(call)).fight(call));
}

void fbLadder(Call& call) {
  call.reply("list", GuildBoss(ownGuild(call)).ladder());
}

void getWarLog(Call& call) {
  // Serves only as a membership test; the log itself is looked up by player.
  ownGuild(call);
  call.replyWhole(GuildWar(call.world()).warLog(call.me()));
}

void getWarFightList(Call& call) {
  ownGuild(call);
  call.replyWhole(GuildWar(call.world()).fightList(call.me(), call.number("id")));
}

void getWarLogList(Call& call) {
  call.replyWhole(GuildWar(call.world()).logList(call.number("id")));
}

void getLogResult(Call& call) {
  call.replyWhole(GuildWar(call.world()).logResult(call.number("id")));
}

void fight(Call& call) {
  const GuildWar war(call.world());
  call.reply("result", war.attack(call, call.number("d_guid")));
}

void saveWar(Call& call) {
  GuildWar(call.world()).save(call.me());
}

void warGetReward(Call& call) {
  GuildWar(call.world()).claimReward(call);
}

void powerLadder(Call& call) {
  const GuildWar war(call.world());
  call.reply("list", war.powerLadder());
  // The winners are optional, so both fields are missing from the reply when there are none.
  if (const auto winners = war.lastWinners()) {
    call.reply("last_1", winners->first);
    call.reply("last_2", winners->second);
  }
}

}  // namespace

// The strings are the names that requests must carry, in mixed styles, so renaming a handler must
// leave them as they are.
void addGuildCommands(Commands& commands) {
  commands.add("guild.getInfo", getInfo);
  commands.add("guild.getMembers", getMembers);
  commands.add("guild.getList", getList);
  commands.add("guild.create", create);
  commands.add("guild.apply", apply);
  commands.add("guild.view", view);
  commands.add("guild.getApply", getApply);
  commands.add("guild.getApplyAmount", getApplyAmount);
  commands.add("guild.apply_manage", applyManage);
  commands.add("guild.quit", quit);
  commands.add("guild.dismiss", dismiss);
  commands.add("guild.changeNotice", changeNotice);
  commands.add("guild.titleUp", titleUp);
  commands.add("guild.titleDown", titleDown);
  commands.add("guild.fired", fired);
  commands.add("guild.donate", donate);
  commands.add("guild.shangxiang", shangxiang);
  commands.add("guild.daily_reward", dailyReward);
  commands.add("guild.shop", shop);
  commands.add("guild.skillUp", skillUp);
  commands.add("guild.get_fb", getFb);
  commands.add("guild.boss", boss);
  commands.add("guild.fb_ladder", fbLadder);
  commands.add("guild.getWarLog", getWarLog);
  commands.add("guild.getWarFightList", getWarFightList);
  commands.add("guild.getWarLogList", getWarLogList);
  commands.add("guild.getLogResult", getLogResult);
  commands.add("guild.fight", fight);
  commands.add("guild.save_war", saveWar);
  commands.add("guild.war_get_reward", warGetReward);
  commands.add("guild.power_ladder", powerLadder);
}

}  // namespace tripod::realm
