/*
 * Keeps the legions in the world's shared records and gives the calls to look them up, found them,
 * join and leave them. A `Guild` is just a world and an id, and its methods read the record anew,
 * so copies see the same state. Membership is stored twice, in the legion's member list and in the
 * character's own `guild` state, and joining, leaving and disbanding change both together. The
 * lookups first seed the ten computer legions. Applications are likewise noted on both sides, and
 * computers answer or send them when the clock allows.
 */
#include "realm/guilds.h"

#include <algorithm>
#include <array>

#include "data/hero_rows.h"
#include "data/legion_rows.h"
#include "data/tables.h"
#include "realm/world.h"

namespace tripod::realm {
namespace {

struct Seed {
  const char* name;
  int level;
  const char* notice;
};

constexpr std::array<Seed, 10> kSeeds{{
    {"虎豹骑", 7, "每日上香捐献，周三起军团战全员参战！"},
    {"白马义从", 6, "副本BOSS周二晚开，记得挑战。"},
    {"陷阵营", 6, "攻无不克，战无不胜。"},
    {"先登死士", 5, "欢迎勇士加入，贡献多者升精英。"},
    {"青州兵", 5, "团结一心，共图大业。"},
    {"丹阳精兵", 4, "新人请先领俸禄再学技能。"},
    {"无当飞军", 4, "山林之中，来去如风。"},
    {"西凉铁骑", 3, "铁骑所至，所向披靡。"},
    {"解烦营", 2, "闲聊勿扰，战时听令。"},
    {"大戟士", 1, "新建军团，招募同袍。"},
}};
// Ten legions of eight take 80 characters, so the crowd must have at least that many; `at` throws
// beyond its end.
constexpr std::size_t kSeededMembers = 8;

Record guildsOf(World& world) {
  return world.shared("guilds");
}

}  // namespace

// The hero type shown as the character's face: for a computer the hero of its second troop, if it
// has one, else the lord.
int heroTypeOf(const Character& character) {
  if (const Record second = character.troops().child(2); character.isComputer() && second.exists())
    return static_cast<int>(character.heros().child(second["hero"])["hero_id"]);
  return static_cast<int>(character.lord()["hero_id"]);
}

namespace {

/// The first legions, each led and filled by the computer crowd; the rest of the crowd stays free to apply.
void seed(World& world) {
  const Record done = world.shared("guild_seed");
  // The lookups call this each time, so the flag makes it run once per world.
  if (done["done"] != 0) return;
  done.set("done", 1);
  // The first legions are the strongest, so that they stand first in the list and in the war.
  std::vector<Character> crowd = world.crowd();
  std::ranges::stable_sort(crowd, std::greater<>(), &Character::level);
  std::size_t first = 0;
  for (const Seed& each : kSeeds) {
    const Amount id = world.nextId("guild");
    guildsOf(world).child(id).set({{"id", id},
                                   {"guild_name", each.name},
                                   {"level", each.level},
                                   {"exp", 0},
                                   {"notice", each.notice},
                                   {"created", world.now()}});
    const Guild guild(world, id);
    // Every tenth of the strongest part of the crowd, so that a legion mixes names and levels.
    std::vector<Character> members;
    // The legions take turns through the sorted crowd: the first gets 0, 10, 20 up to 70, the
    // tenth 9, 19 up to 79, so their levels are close.
    for (std::size_t i = 0; i < kSeededMembers; ++i) members.push_back(crowd.at(first + i * kSeeds.size()));
    ++first;
    std::ranges::stable_sort(members, std::greater<>(), &Character::level);
    for (std::size_t i = 0; i < members.size(); ++i) {
      // The strongest leads, the second is deputy, the next two are elite and the other four
      // recruits. Their credit falls from 200 * 8 = 1600 to 200 in steps of 200.
      guild.join(members[i], i == 0 ? kLeader : i == 1 ? kDeputy : i < 4 ? kElite : kRecruit);
      guild.credit(members[i], static_cast<Amount>(200 * (members.size() - i)));
    }
  }
}

}  // namespace

Record Guild::record() const {
  return guildsOf(*world_).child(id_);
}

bool Guild::isFull() const {
  const JunTuanExpRow* row = world_->tables().BasicJunTuanExp.find(level());
  // A level with no row in the table falls back to the default member limit of the row type.
  return memberCount() >= (row ? row->number : JunTuanExpRow{}.number);
}

// A character without a member record is an outsider; the war uses this to tell whether a target
// belongs to the enemy legion.
int Guild::titleOf(Guid guid) const {
  const Record member = record().child("members").child(guid);
  return member.exists() ? static_cast<int>(member["title"]) : kOutsider;
}

Character Guild::leader() const {
  for (const Record& member : record().child("members").children()) {
    if (member["title"] == kLeader) return world_->character(member["playerguid"]);
  }
  // With no one holding the title, the first member stands in. The legion must have at least one
  // member, as `front` needs a list that is not empty.
  return members().front();
}

std::vector<Character> Guild::members() const {
  std::vector<Character> all;
  for (const Record& member : record().child("members").children())
    all.push_back(world_->character(member["playerguid"]));
  return all;
}

Json Guild::infoFor(const Character& member) const {
  const Record guild = record();
  const Record today = member.today("guild");
  return numbersAsText({{"id", id_},
                        {"guild_name", name()},
                        {"chairman_name", leader().name()},
                        {"notice", guild.text("notice")},
                        {"level", level()},
                        {"exp", guild["exp"]},
                        {"number", memberCount()},
                        {"title", titleOf(member.guid())},
                        {"shangxiang", today["shangxiang"]},
                        {"gold_add", today["gold_add"]},
                        {"stone_add", today["stone_add"]},
                        {"daily", today["daily"]},
                        {"boss_stamp", member.state("guild")["boss_stamp"]}});
}

Json Guild::listing() const {
  return numbersAsText({{"id", id_},
                        {"guild_name", name()},
                        {"level", level()},
                        {"chairman_name", leader().name()},
                        {"number", memberCount()},
                        {"hero_id", heroTypeOf(leader())}});
}

Json Guild::memberRecord(const Character& member) const {
  const Record stored = record().child("members").child(member.guid());
  return numbersAsText({{"playerguid", member.guid()},
                        {"char_name", member.name()},
                        {"level", member.level()},
                        {"power", member.role()["power"]},
                        {"hero_id", heroTypeOf(member)},
                        {"title", stored["title"]},
                        {"integral", stored["integral"]},
                        {"integral_max", stored["integral_max"]}});
}

Json Guild::memberList() const {
  Json list = Json::list();
  for (const Character& member : members()) list.push(memberRecord(member));
  return list;
}

// Writes both sides of the membership: `members` reads the legion's list, `guildOf` the
// character's `id`. It does not look for room or for another legion, so the caller must check both
// first, and it ends the applicant's wait by clearing `apply_id`.
void Guild::join(const Character& member, int title) const {
  record().child("members").child(member.guid()).set({{"playerguid", member.guid()}, {"title", title}});
  const Record own = member.state("guild");
  own.set({{"id", id_}, {"apply_id", 0}, {"joined", world_->now()}});
}

// The member's title and points go with his record. No new leader is named here, so after a leader
// has left, `leader` falls back to the first member.
void Guild::leave(const Character& member) const {
  record().child("members").child(member.guid()).erase();
  member.state("guild").set("id", 0);
}

void Guild::setTitle(const Character& member, int title) const {
  record().child("members").child(member.guid()).set("title", title);
}

void Guild::disband() const {
  // Members and applicants are released before the record is erased, since their lists are part of
  // it.
  for (const Character& member : members()) member.state("guild").set("id", 0);
  for (const Record& application : record().child("applications").children()) {
    const Record applicant = world_->character(application["playerguid"]).state("guild");
    // Cleared just if it still points here, so that an application to another legion stays.
    if (applicant["apply_id"] == id_) applicant.set("apply_id", 0);
  }
  record().erase();
}

// Earned points raise both totals. With `earned` false just `integral` changes, and `integral_max`
// stays as it was.
void Guild::credit(const Character& member, Amount integral, bool earned) const {
  const Record stored = record().child("members").child(member.guid());
  stored.add("integral", integral);
  if (earned) stored.add("integral_max", integral);
}

Amount Guild::integralOf(const Character& member) const {
  return record().child("members").child(member.guid())["integral"];
}

void Guild::addApplication(const Character& applicant) const {
  // One application at a time: a later one replaces the earlier.
  if (const std::optional<Guild> earlier = findGuild(*world_, applicant.state("guild")["apply_id"])) {
    for (const Record& application : earlier->record().child("applications").children()) {
      if (application["playerguid"] == applicant.guid()) application.erase();
    }
  }
  const Amount id = world_->nextId("guild_application");
  record().child("applications").child(id).set({{"id", id}, {"playerguid", applicant.guid()}});
  // The character's side of the application: `apply_id` finds the legion again, and `apply_stamp`
  // starts the wait that `admitWaitingApplicant` measures.
  applicant.state("guild").set({{"apply_id", id_}, {"apply_stamp", world_->now()}});
}

// Removes the application and returns who made it, without letting him in: one who is accepted
// still has to be passed to `join`.
Character Guild::takeApplication(int id) const {
  const Record application = record().child("applications").get(id);
  const Character applicant = world_->character(application["playerguid"]);
  application.erase();
  if (applicant.state("guild")["apply_id"] == id_) applicant.state("guild").set("apply_id", 0);
  return applicant;
}

Json Guild::applicationList() const {
  Json list = Json::list();
  for (const Record& application : record().child("applications").children()) {
    const Character applicant = world_->character(application["playerguid"]);
    list.push(numbersAsText({{"id", application["id"]},
                             {"playerguid", applicant.guid()},
                             {"char_name", applicant.name()},
                             {"level", applicant.level()},
                             {"power", applicant.role()["power"]},
                             {"hero_id", heroTypeOf(applicant)}}));
  }
  return list;
}

// Brings computer applicants to a legion led by a player, at most once in `kInviteSeconds`; a
// computer's legion gets none this way.
void Guild::inviteComputers() const {
  const Record guild = record();
  if (leader().isComputer() || world_->now() < guild["invited"] + kInviteSeconds) return;
  guild.set("invited", world_->now());
  for (const Character& free : world_->crowd()) {
    // Passes over those in a legion or waiting for one, as a new application would replace theirs.
    if (free.state("guild")["id"] != 0 || free.state("guild")["apply_id"] != 0) continue;
    addApplication(free);
    // The count includes applications already there: with one waiting, two more are added.
    if (applicationCount() >= 3) return;
  }
}

std::vector<Guild> guilds(World& world) {
  seed(world);
  std::vector<Guild> all;
  for (const Record& guild : guildsOf(world).children()) all.emplace_back(world, guild["id"]);
  return all;
}

std::optional<Guild> findGuild(World& world, Amount id) {
  seed(world);
  // An id of 0 stands for no legion, no application or no opponent in the war, so callers can pass
  // these fields on unchecked and get nothing back.
  if (id <= 0 || !guildsOf(world).child(id).exists()) return std::nullopt;
  return Guild(world, id);
}

bool findGuildNamed(World& world, const std::string& name) {
  return std::ranges::any_of(guilds(world), [&](const Guild& guild) { return guild.name() == name; });
}

std::optional<Guild> guildOf(const Character& character) {
  return findGuild(character.world(), character.state("guild")["id"]);
}

// Makes a legion of level 1 with the founder as its leader. It checks neither the name nor whether
// he is in another legion; `findGuildNamed` and `guildOf` answer that beforehand.
Guild foundGuild(const Character& leader, const std::string& name) {
  World& world = leader.world();
  seed(world);
  const Amount id = world.nextId("guild");
  guildsOf(world).child(id).set(
      {{"id", id}, {"guild_name", name}, {"level", 1}, {"exp", 0}, {"notice", ""}, {"created", world.now()}});
  const Guild guild(world, id);
  // An earlier application is withdrawn.
  if (const std::optional<Guild> applied = findGuild(world, leader.state("guild")["apply_id"])) {
    for (const Record& application : applied->record().child("applications").children()) {
      if (application["playerguid"] == leader.guid()) application.erase();
    }
  }
  // Must come after the withdrawal above: joining clears `apply_id`, by which the earlier
  // application is found.
  guild.join(leader, kLeader);
  return guild;
}

// Lets a computer leader accept an application once `kAcceptSeconds` have passed since it was
// made. Nothing happens by itself in between; the wait is checked when this is called.
void admitWaitingApplicant(const Character& character) {
  const Record own = character.state("guild");
  const std::optional<Guild> guild = findGuild(character.world(), own["apply_id"]);
  // Applications to a player's legion are left for him to answer, and a character who has joined a
  // legion meanwhile is not moved.
  if (!guild || guildOf(character) || !guild->leader().isComputer()) return;
  // If the legion is full, the application stays and can succeed on a later call, once there is
  // room.
  if (character.world().now() < own["apply_stamp"] + kAcceptSeconds || guild->isFull()) return;
  for (const Record& application : guild->record().child("applications").children()) {
    // Taken off the list before joining, so that the new member does not remain among the
    // applicants.
    if (application["playerguid"] == character.guid()) guild->takeApplication(static_cast<int>(application["id"]));
  }
  guild->join(character, kRecruit);
}

}  // namespace tripod::realm
