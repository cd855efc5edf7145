#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "combat/battle_record.h"
#include "proxy/proxy.h"

namespace tripod {

class Fields;
class Player;
struct LegionMember;

/// Someone who has asked to join the player's legion.
struct LegionApplication {
  int id = 0;
  Guid playerguid = 0;
  std::string char_name;
  int level = 0;
  double power = 0;
  int hero_id = 0;

  void fields(Fields& f);
};

/// A member's damage to the legion boss.
struct LegionDamage {
  std::string char_name;
  int level = 0;
  double power = 0;
  Amount boss_hurt = 0;
  int hero_id = 0;

  void fields(Fields& f);
};

/// One fight of the legion war between two legions.
struct WarFight {
  int id = 0;
  /// The round, 1 to 3.
  int rank = 0;
  int is_over = 0;
  /// 1 when the left legion won.
  int win = 0;
  std::string a_name;
  int a_level = 0;
  double a_power = 0;
  std::string d_name;
  int d_level = 0;
  double d_power = 0;

  void fields(Fields& f);
};

/// A legion of the war's bracket, in bracket order.
struct WarEntrant {
  int guild_id = 0;
  std::string guild_name;
  double power = 0;
  int level = 0;

  void fields(Fields& f);
};

struct WarLog {
  std::vector<WarFight> list;
  /// The fight that the player's legion is in now; 0 for none.
  int in_id = 0;
  std::vector<WarEntrant> war_list;
};

struct WarMember {
  int guild_id = 0;
  Guid playerguid = 0;
  std::string char_name;
  double power = 0;
  int win_times = 0;
  /// Each troop's health; a piece may be empty.
  std::string troop_hp;
  Amount troop_hp_all = 0;
  int war_out = 0;
  int hero_id = 0;

  void fields(Fields& f);
};

/// Both legions of a fight, member by member.
struct WarFightList {
  int id = 0;
  std::string a_guild_name;
  std::string d_guild_name;
  std::vector<WarMember> a_list;
  std::vector<WarMember> d_list;

  void fields(Fields& f);
};

struct WarBattle {
  int id = 0;
  std::string a_name;
  int a_level = 0;
  std::string d_name;
  int d_level = 0;
  /// 1 when the left member won.
  int type = 0;
  int a_hero_id = 0;
  int d_hero_id = 0;

  void fields(Fields& f);
};

struct WarBattles {
  std::string a_guild_name;
  std::string d_guild_name;
  std::vector<WarBattle> list;

  void fields(Fields& f);
};

struct LegionRanking {
  int id = 0;
  std::string guild_name;
  int level = 0;
  double power = 0;
  int ladder = 0;
  int hero_id = 0;

  void fields(Fields& f);
};

// What the legion's replies have changed. The legion window turns them into refreshes and boxes.

struct LegionApplied {
  static constexpr auto kMethod = "apply";
};
struct LegionApplicationHandled {
  static constexpr auto kMethod = "apply_manage";
  int id = 0;
};
/// The count of pending applications has come; only a main page in sight redraws.
struct LegionApplicationsCounted {};
struct LegionNoticeChanged {
  static constexpr auto kMethod = "changeNotice";
};
struct LegionTitleChanged {
  static constexpr auto kMethod = "titleUp";
  /// The player's own new title, as when the leadership has passed.
  std::optional<int> data;
};
struct LegionTitleLowered {
  static constexpr auto kMethod = "titleDown";
};
struct LegionMemberFired {
  static constexpr auto kMethod = "fired";
};
struct LegionDonated {
  static constexpr auto kMethod = "juanxian";
  Amount integral = 0;
};
struct LegionIncenseOffered {
  static constexpr auto kMethod = "shangxiang";
  /// The gains in one line.
  std::string add_str;
};
struct LegionSalaryDrawn {};
struct LegionGoodsBought {};
struct LegionSkillRaised {};

struct LegionWarStateSaved {
  static constexpr auto kMethod = "war_troop_save";
};
struct LegionWarRewardClaimed {};

// Replies whose lists and fights the legion's popups and the battle show wherever the player is; the legion feature
// follows them for the run.

/// The members of a legion of the list.
struct LegionViewed {
  std::vector<LegionMember> list;
};
struct LegionApplicationsListed {
  std::vector<LegionApplication> list;
};
struct LegionDamageRanked {
  std::vector<LegionDamage> list;
};
struct LegionPowerRanked {
  std::vector<LegionRanking> list;
};
struct LegionWarBattlesListed {
  WarBattles battles;
};
struct LegionWarFightListed {
  WarFightList list;
};
enum class LegionBattle { kBoss, kWar };
/// A fight with the boss or in the war, to be watched at once.
struct LegionFought {
  LegionBattle kind = LegionBattle::kBoss;
  combat::BattleRecord result;
};
/// A war battle of the log, to be watched again.
struct LegionWarReplayed {
  WarBattle battle;
  combat::BattleRecord result;
};

/// The requests about the legion.
class JunTuanProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("guild.getInfo"); }

  /// The entry load: the legion and its members, or the legion list; then opens the legion's window. With `whenFree`
  /// it waits for a pending call instead of being dropped.
  void getInfo(bool whenFree = false);
  /// The legions, all or those whose names hold `name`.
  void getList(const std::optional<std::string>& name, std::function<void()> listed, bool overlay);
  /// Founds a legion, then asks whether to enter it.
  void create_guild(const std::string& name);
  void apply(int id);
  void view(int id);
  void getApply();
  /// In the background; the count goes to `RoleJunTuan::apply_amount`.
  void getApplyAmount();
  /// `type` 1 accepts, 2 refuses.
  void apply_manage(int id, int type);
  void quit();
  void dismiss();
  void changeNotice(const std::string& text);
  void titleUp(Guid playerguid);
  void titleDown(Guid playerguid);
  void fired(Guid playerguid);

  /// `type` 1 with silver, 2 with ingots.
  void donate(int type, int times);
  /// `type` 1 to 3.
  void shangxiang(int type);
  void daily_reward();
  /// `id` a row of the legion shop.
  void shop(int id);
  /// `id` the skill's number, 1 to 5.
  void skillUp(int id);

  /// The boss open now, into the legion record.
  void get_fb(std::function<void()> loaded);
  /// Fights the boss open now; a reply with a fight announces it.
  void boss();
  void fb_ladder();

  /// The war's fights and bracket; a reply without them hands over nothing, and the page shows again what it holds.
  void getWarLog(std::function<void(const WarLog*)> loaded);
  void getWarFightList(int id);
  void getWarLogList(int id);
  /// The stored record of a battle of the log, to watch again.
  void getLogResult(const WarBattle& battle);
  /// Attacks a member of the other legion; a reply with a fight announces it.
  void fight(Guid playerguid);
  void save();
  void war_get_reward();
  void power_ladder();

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
  void onGetInfoCompleteHandler(const Reply& reply);
  void openLegion();
  void onDismissCompleteHandler(const Reply& reply);
};

/// Stores a reply of "guild.getList" as the legion list and the application.
void storeLegionList(Player& player, const Reply& reply);

}  // namespace tripod
