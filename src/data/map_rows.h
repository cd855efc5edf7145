#pragma once

#include <string>
#include <vector>

#include "data/pictures.h"
#include "data/reward.h"

namespace tripod {

class Fields;

enum class StageType { kPlain, kBoss, kSecondBoss, kTreasure };

struct StageFoe {
  /// The hero type whose stats and move the foe fights with.
  int hero_id = 0;
  int icon = 0;
  int soldier_id = 0;
  std::string name;
};

/// Hero type, icon, soldier type and name joined by blanks, and the foes by ",". The leader comes first.
struct StageFoes : std::vector<StageFoe> {
  static StageFoes parse(std::string_view text);
  std::string text() const;
};

/// A stage of the campaign.
struct MapRow {
  int id = 0;
  std::string name;
  std::string desc;
  int icon = 0;
  /// The chapter, and the stage's position in it.
  int group_id = 0;
  int sort = 0;
  StageType type = StageType::kPlain;
  LootList show_loots;
  Amount gold = 0;
  Amount exp = 0;
  /// Fights allowed a day.
  int battle_number = 0;
  int action_point = 0;
  /// The enemy army, which only a server reads.
  Amount power = 0;
  int level = 0;
  StageFoes foes;

  bool isTreasure() const { return type == StageType::kTreasure; }
  std::string picture() const { return smallPicture(icon > 0 ? icon : kDefaultIcon); }
  void fields(Fields& f);
};

/// A chapter's title and story.
struct MapDescRow {
  int id = 0;
  std::string name;
  std::string desc;

  void fields(Fields& f);
};

struct DialogueLine {
  std::string name;
  /// 0 stands for the player, with the lord's portrait and name.
  int icon = 0;
  std::string text;
  /// 1 puts the line in the left-hand panel.
  int fly = 0;

  void fields(Fields& f);
};

struct Dialogue {
  /// The key "1": shown when the battle starts.
  std::vector<DialogueLine> before;
  /// The key "2": shown when the fight ends.
  std::vector<DialogueLine> after;

  void fields(Fields& f);
};

struct MapDialogueRow {
  int map_id = 0;
  Dialogue dialogue;

  void fields(Fields& f);
};

}  // namespace tripod
