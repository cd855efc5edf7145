#include <algorithm>
#include <array>

#include "base/text.h"
#include "data/legion_rows.h"
#include "data/tables.h"
#include "model/config.h"
#include "realm/commands.h"
#include "realm/guilds.h"
#include "realm/world.h"

namespace tripod::realm {
namespace {

constexpr int kNoticeLength = 200;
constexpr int kNameLength = 12;

void requireOfficer(const Guild& guild, const Character& who) {
  require(guild.titleOf(who.guid()) <= kDeputy, Error::kNotAllowed);
}

Guild ownGuild(const Call& call) {
  const std::optional<Guild> guild = guildOf(call.me());
  require(guild.has_value(), Error::kNotFound);
  return *guild;
}

void getInfo(Call& call) {
  admitWaitingApplicant(call.me());
  call.reply("guild_war", Json::list());
  if (const std::optional<Guild> guild = guildOf(call.me())) call.reply("info", guild->infoFor(call.me()));
}

void getMembers(Call& call) {
  call.reply("list", ownGuild(call).memberList());
}

void getList(Call& call) {
  const std::string wanted = call.body()["guild_name"].toText();
  Json list = Json::list();
  for (const Guild& guild : guilds(call.world())) {
    if (wanted.empty() || guild.name().find(wanted) != std::string::npos) list.push(guild.listing());
  }
  call.reply("list", list);
  const Record application = call.me().state("guild");
  if (const std::optional<Guild> applied = findGuild(call.world(), application["apply_id"])) {
    call.reply("apply_id", applied->id());
    call.reply("apply_name", applied->name());
  }
}

void create(Call& call) {
  require(!guildOf(call.me()), Error::kNotAllowed);
  const std::string name = call.text("guild_name");
  require(!name.empty() && characterCount(name) <= kNameLength, Error::kBadName);
  require(!findGuildNamed(call.world(), name), Error::kNameTaken);
  call.charge({.stone = call.config().guild_create});
  foundGuild(call.me(), name);
}

void apply(Call& call) {
  require(!guildOf(call.me()), Error::kNotAllowed);
  const std::optional<Guild> guild = findGuild(call.world(), call.number("id"));
  require(guild.has_value(), Error::kNotFound);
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
  guild.inviteComputers();
  call.reply("list", guild.applicationList());
}

void getApplyAmount(Call& call) {
  const Guild guild = ownGuild(call);
  guild.inviteComputers();
  call.reply("amount", guild.titleOf(call.me().guid()) <= kDeputy ? guild.applicationCount() : 0);
}

void applyManage(Call& call) {
  const Guild guild = ownGuild(call);
  requireOfficer(guild, call.me());
  const int id = call.number("id");
  const bool accepted = call.number("type", 1, 2) == 1;
  const Character applicant = guild.takeApplication(id);
  if (accepted) {
    require(!guildOf(applicant), Error::kInUse);
    require(!guild.isFull(), Error::kAtLimit);
    guild.join(applicant, kRecruit);
    call.reply("role", guild.memberRecord(applicant));
  }
  call.reply("id", id);
}

void quit(Call& call) {
  const Guild guild = ownGuild(call);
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
  require(characterCount(notice) <= kNoticeLength, Error::kBadParameter);
  guild.record().set("notice", notice);
  call.reply("notice", notice);
}

/// The member whom the player may manage: one of the same legion with a lower title, by an officer.
Character managed(const Call& call, const Guild& guild) {
  const Guid target = call.number("playerguid");
  const int mine = guild.titleOf(call.me().guid());
  require(guild.titleOf(target) > mine && mine <= kDeputy, Error::kNotAllowed);
  return call.world().character(target);
}

void titleUp(Call& call) {
  const Guild guild = ownGuild(call);
  const Character member = managed(call, guild);
  const int mine = guild.titleOf(call.me().guid());
  const int theirs = guild.titleOf(member.guid());
  require(mine == kLeader || theirs - mine > 1, Error::kNotAllowed);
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
  require(theirs < kRecruit, Error::kNotAllowed);
  guild.setTitle(member, theirs + 1);
  call.reply("d_guid", member.guid());
  call.reply("d_title", theirs + 1);
}

void fired(Call& call) {
  const Guild guild = ownGuild(call);
  const Character member = managed(call, guild);
  guild.leave(member);
  member.state("guild").set("kicked", 1);
  call.reply("d_guid", member.guid());
}

}  // namespace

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
}

}  // namespace tripod::realm
