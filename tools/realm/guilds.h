#pragma once

#include <optional>
#include <string>
#include <vector>

#include "realm/character.h"

namespace tripod::realm {

inline constexpr int kLeader = 1;
inline constexpr int kDeputy = 2;
inline constexpr int kElite = 3;
inline constexpr int kRecruit = 4;
/// The title of one who is no member.
inline constexpr int kOutsider = 5;

/// A computer leader takes an application this long after it was made.
inline constexpr Seconds kAcceptSeconds = 300;
/// Computer players ask to join a player's legion once in this while.
inline constexpr Seconds kInviteSeconds = 600;

/// A handle to a legion, a child of `World::shared("guilds")`. Each member's own state "guild" holds the legion's
/// `id`, and an applicant's its `apply_id`.
class Guild {
 public:
  Guild(World& world, Amount id) : world_(&world), id_(id) {}

  World& world() const { return *world_; }
  Amount id() const { return id_; }
  Record record() const;
  std::string name() const { return record().text("guild_name"); }
  int level() const { return static_cast<int>(record()["level"]); }
  int memberCount() const { return record().child("members").size(); }
  bool isFull() const;
  /// `kOutsider` for one who is no member.
  int titleOf(Guid guid) const;
  Character leader() const;
  std::vector<Character> members() const;

  /// The legion record of "guild.getInfo" as that member sees it.
  Json infoFor(const Character& member) const;
  /// A row of "guild.getList".
  Json listing() const;
  Json memberRecord(const Character& member) const;
  Json memberList() const;

  void join(const Character& member, int title) const;
  void leave(const Character& member) const;
  void setTitle(const Character& member, int title) const;
  void disband() const;
  /// Adds contribution to a member, spendable and, unless it is spent, in total.
  void credit(const Character& member, Amount integral, bool earned = true) const;
  Amount integralOf(const Character& member) const;

  void addApplication(const Character& applicant) const;
  /// Removes an application and returns the applicant; refuses with `kNotFound` when there is none.
  Character takeApplication(int id) const;
  Json applicationList() const;
  int applicationCount() const { return record().child("applications").size(); }
  /// Lets an unaffiliated computer character ask to join, now and then.
  void inviteComputers() const;

 private:
  World* world_;
  Amount id_;
};

/// The hero type whose portrait stands for a character: a computer's second troop's hero, else the lord.
int heroTypeOf(const Character& character);

/// Every legion, the seeded ones first.
std::vector<Guild> guilds(World& world);
std::optional<Guild> findGuild(World& world, Amount id);
bool findGuildNamed(World& world, const std::string& name);
std::optional<Guild> guildOf(const Character& character);
/// Makes the character the leader of a new legion.
Guild foundGuild(const Character& leader, const std::string& name);
/// A computer leader accepts the character's application once it has waited long enough.
void admitWaitingApplicant(const Character& character);

}  // namespace tripod::realm
