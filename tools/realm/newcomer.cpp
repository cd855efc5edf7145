/*
 * Sets up characters, from a bare role to a well-stocked veteran. `createCharacter` must come
 * first, as it writes the starting value of every role field, zeroing the currencies that the
 * other functions then add to. Rewards go through a temporary `Ledger` whose fields are discarded,
 * so they change the character without being reported in a reply.
 */
#include "realm/newcomer.h"

#include <algorithm>
#include <array>

#include "data/gear_rows.h"
#include "data/hero_rows.h"
#include "data/item_rows.h"
#include "data/map_rows.h"
#include "data/skill_rows.h"
#include "data/tables.h"
#include "model/role.h"
#include "model/role_maps.h"
#include "realm/army.h"
#include "realm/ledger.h"
#include "realm/world.h"

namespace tripod::realm {
namespace {

constexpr int kSpearmen = 1;
/// The weapon that the guide hands to the lord.
constexpr int kRingSabre = 5;
constexpr int kNewcomerPack = 135;
constexpr int kVeteranLevel = 60;
/// The stage after these has about three quarters of the veteran's power, and costs him a quarter of his health.
constexpr int kVeteranChapters = 26;
// Granted as the reward's fifth amount, so the VIP level follows from the table's thresholds.
constexpr Amount kVeteranVipExp = 20'000;
// 关羽, 张飞, 赵云, 诸葛亮, 刘备, 马超, 黄忠, 吕布 and 貂蝉, who complete many of each other's bonds.
constexpr std::array kVeteranHeroes{46, 48, 44, 50, 45, 54, 49, 98, 91};
// The length of `first_guide`, shared by the zeros of a new role and the ones of `skipLessons`.
constexpr int kHints = 24;

std::string zeros(int length) {
  return FlagString::zeros(length).text();
}

void createRole(const Character& character, const std::string& name) {
  World& world = character.world();
  const Record role = character.role();
  role.set({{"guid", character.guid()},
            {"char_name", name},
            {"register_time", world.now()},
            {"troop_id", 1},
            {"help_nav_step", 1},
            {"first_guide", zeros(kHints)},
            {"level_reward", zeros(31)},
            {"vip_gift", zeros(13)},
            {"item_buy_one", zeros(20)},
            {"first_twisted_egg", "0 0 0"},
            {"guild_skills", "0 0 0 0 0"}});
  // Each store starts full, at the cap that the config names, with its stamp at the present
  // moment.
  for (const Resource& resource : {kActionPoint, kHay, kOrder}) {
    role.set({{resource.field, world.config()[resource.cap]}, {resource.stamp, world.now()}});
  }
  // clang-format off
  for (const char* field : {
      "sig_uid", "vip", "vip_exp", "power", "map", "gold", "gold_all", "stone", "honour", "honour_all",
      "sign_in_day", "sign_in_stamp", "login_days", "pay_continue_days", "payment", "rush_level",
      "hero_times", "twisted_hero_times", "twisted_horse_times", "call_hero_all", "equip_enchant_times",
      "horse_catch_times", "horse_train_times", "map_combat_times", "mice_times", "soldier_times",
      "arena_combat_times", "leitai_win_times", "ap_get_stamp", "sweeping_stamp", "challenge_stamp",
      "ladder_war", "ladder_war_get", "ladder_war_stamp", "soldier_stamp", "soldier_vip_stamp",
      "soldier_vip_stamp_open"}) {
    role.set(field, 0);
  }
  // clang-format on
}

/// One of every `stride`th type that the codex lists, but no hero twice.
template <class Row>
void collect(const Character& character, ObjectType type, const Table<Row>& table, int stride) {
  for (const Row& row : table) {
    // `makeVeteran` hands these heroes to `raiseArmy`. Two of them, 44 and 48, are multiples of
    // the stride 4 and could otherwise be given again.
    if (type == ObjectType::kHero && std::ranges::count(kVeteranHeroes, row.id) > 0) continue;
    // Rows without a positive index and ids up to `kLordCount` are left out. With a stride of 3,
    // ids such as 99 and 102 qualify, 100 and 101 do not.
    if (row.index > 0 && row.id > kLordCount && row.id % stride == 0) character.add(type, row.id);
  }
}

void fillCollection(const Character& character) {
  const Tables& tables = character.world().tables();
  collect(character, ObjectType::kHero, tables.BasicHeros, 4);
  collect(character, ObjectType::kEquip, tables.BasicEquip, 3);
  collect(character, ObjectType::kHorse, tables.BasicHorse, 3);
  collect(character, ObjectType::kSkill, tables.BasicSkills, 3);
  // Every other id: 1, 3, 5 and so on, up to the table's last key.
  for (int id = 1; id <= tables.BasicMice.lastKey(); id += 2) character.add(ObjectType::kMice, id);
  for (const SoldierRow& row : tables.BasicSoldier) character.add(ObjectType::kSoldier, row.id, 3000);
  for (const ItemRow& row : tables.BasicItems) {
    const bool isFragment = row.type == ItemType::kHeroFragment || row.type == ItemType::kSkillFragment;
    // Every fifth fragment id is given, 60 pieces for a hero and 2 for a skill. A fragment that
    // fails the test falls to the next branch, which must therefore rule out fragments again.
    if (isFragment && row.id % 5 == 0) {
      character.add(ObjectType::kItem, row.id, row.type == ItemType::kHeroFragment ? 60 : 2);
    } else if (!isFragment && row.type != ItemType::kGiftPack) {
      character.add(ObjectType::kItem, row.id, row.type == ItemType::kMaterial ? 500 : 20);
    }
  }
}

}  // namespace

// The role comes first, then the lord's hero, then the troop that he leads. The troop takes the id
// of the new hero instance, not the type passed as `lord`.
void createCharacter(const Character& character, const std::string& name, int lord) {
  createRole(character, name);
  const Record hero = character.add(ObjectType::kHero, lord);
  hero.set("player", 1);
  character.addTroop(hero["id"]);
  character.miceSlots().set({{"role_skill_id1", 0}, {"role_skill_id2", 0}, {"role_skill_id3", 0}});
  character.catchUp();
}

void giveStartingKit(const Character& character) {
  Ledger(character).grant({.gold = 20'000,
                           .stone = 100,
                           .honour = 500,
                           .objects = {{ObjectType::kItem, kNewcomerPack, 1},
                                       {ObjectType::kItem, kAdvancementPill, 2},
                                       {ObjectType::kEquip, kRingSabre, 1},
                                       {ObjectType::kSoldier, kSpearmen, 50}}});
  // Comes after the grant, so that the power is worked out with the kit in hand.
  character.updatePower();
}

void skipLessons(const Character& character) {
  character.role().set({{"help_nav_step", Role::kGuideFinished}, {"first_guide", std::string(kHints, '1')}});
}

// Counts on stage ids running from 1 without a gap. Each stage sets its own place, `sort`, in the
// star flags of its group, and `map` then holds the last id won. A count of 0 sets no stars and
// puts `map` at 0.
void winStages(const Character& character, int count) {
  for (int id = 1; id <= count; ++id) {
    const MapRow& stage = character.world().tables().BasicMaps[id];
    character.state("map").child(stage.group_id).setFlag("stars", stage.sort, RoleMaps::kFullStars);
  }
  character.role().set("map", count);
}

// Needs a character from `createCharacter`. The currencies come on top of what he has, while the
// lessons and the map progress are overwritten.
void makeVeteran(const Character& character) {
  Ledger(character).grant({.gold = 50'000'000,
                           .stone = 100'000,
                           .honour = 1'000'000,
                           .arena_integral = 200'000,
                           .fifth = kVeteranVipExp,
                           .objects = {{ObjectType::kItem, kNewcomerPack, 1}}});
  skipLessons(character);
  raiseArmy(character, {.level = kVeteranLevel, .grade = 4, .heroes = {kVeteranHeroes.begin(), kVeteranHeroes.end()}});
  fillCollection(character);
  // The id of the chapter's last stage serves as the count, so all stages before it are won as
  // well. The chapter must have at least one stage.
  winStages(character, character.world().tables().BasicMapInfo.getListByGroupID(kVeteranChapters).back()->id);
}

// Only builds the record and touches no character; storing it is up to the caller.
Json dailyRoleFields() {
  Json fields{{"daily_consume_gift", zeros(27)}};
  for (const char* counter : {"buy_ap", "buy_hay", "buy_order", "twisted_daily", "call_hero", "cash_cow_times",
                              "guaguale", "moon_eat", "fugu_get", "xunxiang", "map_reset", "horse_genius_reset"}) {
    fields.set(counter, 0);
  }
  return fields;
}

}  // namespace tripod::realm
