/*
 * Gives model tests a player with no possessions, a small set of tables, a clock that moves only
 * when told to, and a log that can be read back. The constructor fills the tables through the same
 * JSON conversion that the tests use for their own records. Tests then add objects whose row
 * numbers point into these tables, so changing a value here shifts expected numbers in several
 * test files.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/clock.h"
#include "base/log.h"
#include "data/fields.h"
#include "data/gear_rows.h"
#include "data/hero_rows.h"
#include "data/item_rows.h"
#include "data/legion_rows.h"
#include "data/skill_rows.h"
#include "data/tables.h"
#include "model/calendar.h"
#include "model/player.h"

namespace tripod {

/// A player without possessions, and a few rows of each table of object types. It is Sunday noon.
class PlayerFixture : public testing::Test {
 protected:
  PlayerFixture() {
    // Numbers are written as text, which the conversion must accept. A condition is a kind from 1
    // to 6 followed by its targets, and an effect is an attribute number with an amount: "6 10"
    // raises HP by 10 percent. Six bonds cover the six kinds.
    fill(tables.BasicHeros, R"([
      {"id": "1", "icon": "1", "class": "3", "name": "主公", "relation_id": "1", "skill": "1",
       "hp": "90", "hp_up": "10", "att": "190", "att_up": "10", "def": "20", "str": "30", "int": "40",
       "relation_name1": "桃园", "relation_condition1": "1 1 20", "relation_effect1": "6 10",
       "relation_name2": "宝剑", "relation_condition2": "2 7", "relation_effect2": "2 1000",
       "relation_name3": "良驹", "relation_condition3": "3 8", "relation_effect3": "0 5",
       "relation_name4": "绝技", "relation_condition4": "4 9", "relation_effect4": "22 5",
       "relation_name5": "骑兵", "relation_condition5": "5 3", "relation_effect5": "17 5",
       "relation_name6": "老成", "relation_condition6": "6 2", "relation_effect6": "21 5"},
      {"id": "2", "icon": "2", "class": "4", "name": "关羽", "desc": "武圣", "relation_id": "20", "skill": "2",
       "relation_name1": null, "relation_condition1": "6 1"}])");
    fill(tables.BasicHeroUp, R"([{"up_level": "1"}, {"up_level": "2", "hp_per": "9", "att_per": "9"}])");
    // Each row is the cost of leaving that level. Four rows make 4 the highest level.
    fill(tables.BasicExp, R"([{"hero_exp": "10"}, {"hero_exp": "20"}, {"hero_exp": "30"}, {"hero_exp": "40"}])");
    fill(tables.BasicJunTuanSkills, R"([
      {"skill_id": "1", "level": "0", "req_guild_level": "1", "effect": "1 0"},
      {"skill_id": "1", "level": "1", "req_guild_level": "1", "effect": "1 50"},
      {"skill_id": "1", "level": "2", "req_guild_level": "2", "effect": "1 120"}])");
    fill(tables.BasicGenius, R"([{"id": "1", "class": "4", "attribute": "22 3", "force": "40"},
                                 {"id": "2", "class": "2", "attribute": "3 7", "force": "11"}])");
    // Each attribute group holds a number, a base and a growth per level, so "2 110 5" gives 115
    // at level 1 and 125 at level 3.
    fill(tables.BasicEquip, R"([
      {"id": "1", "class": "4", "name": "剑", "type": "1", "relation_id": "7", "genius_id": "1",
       "attribute": "2 110 5,7 2 0.5"},
      {"id": "2", "class": "1", "name": "棍", "type": "1", "genius_id": "0", "attribute": "2 10 50"}])");
    fill(tables.BasicHorse, R"([{"id": "1", "class": "4", "name": "赤兔", "relation_id": "8", "genius_id": "1",
                                 "genius_max": "4", "attribute": "1 20 2"}])");
    // Effects grow the same way: "100 10" is 130 at level 3.
    fill(tables.BasicSkills, R"([
      {"id": "1", "class": "2", "name": "仁德", "type": "0", "attribute": "5 1 1", "effect1": "", "desc": "%s%%"},
      {"id": "2", "class": "4", "name": "拖刀", "type": "1", "catalog": "2", "sort": "3", "relation_id": "9",
       "attribute": "", "effect1": "100 10", "effect2": "5 0.5", "desc": "%s%%加%d"}])");
    fill(tables.BasicMice, R"([{"id": "1", "class": "2", "name": "火攻", "type": "17", "sort": "2", "effect1": "",
                                "effect2": "10 1", "effect3": "3", "desc": "%s,%s"}, {"id": "2"}])");
    fill(tables.BasicSoldier,
         R"([{"id": "1", "name": "轻骑兵", "relation_id": "3", "hp": "6", "att": "4", "def": "4"}])");
    // Rows 3 and 5 share a use_id, so their chips fall into one group.
    fill(tables.BasicItems, R"([
      {"id": "1", "icon": "40001", "class": "2", "name": "丹", "type": "4"},
      {"id": "2", "name": "礼包", "type": "5", "req_level": "2"},
      {"id": "3", "name": "残页", "type": "6", "use_id": "2"},
      {"id": "4", "type": "6", "use_id": "1"}, {"id": "5", "type": "6", "use_id": "2"}])");
  }

  static Json json(std::string_view text) { return Json::parse(text).value(); }

  template <class Record>
  static void fill(Record& record, std::string_view text) {
    updateRecord(record, json(text));
  }

  // Keeps the container's order, so ElementsAre on the result checks the order of a list as well
  // as its members.
  template <class Objects>
  static std::vector<int> idsOf(const Objects& objects) {
    std::vector<int> ids;
    for (const auto& object : objects) ids.push_back(object->id());
    return ids;
  }

  // The order of these members matters. The log writes into the lines, and the player is built
  // from the tables, the clock and the log, so it must come last and is destroyed first. The
  // tables are still empty at that point; the constructor's body fills them afterwards.
  std::vector<std::string> lines;
  Log log{[this](std::string_view line) { lines.emplace_back(line); }};
  ManualClock clock{GetTimeTableByString("2024-03-10 12:00:00")};
  Tables tables;
  Player player{tables, clock, log};
};

}  // namespace tripod
