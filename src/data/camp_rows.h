#pragma once

#include <string>

#include "data/reward.h"

namespace tripod {

class Fields;

struct CampExpRow {
  int level = 0;
  Amount exp = 0;

  void fields(Fields& f);
};

enum class CampTaskType { kNone, kBattle, kSecondBattle, kShake, kSlash, kQuiz };

struct CampTaskRow {
  int id = 0;
  CampTaskType type = CampTaskType::kNone;
  std::string name;
  std::string request;
  std::string response1;
  /// Can be chosen only while a hero of type `req_hero` is owned.
  std::string response2;
  int req_hero = 0;
  /// The portrait of the slash game's opponent.
  int npc_id = 0;
  std::string question;
  std::string option1;
  std::string option2;
  std::string option3;

  void fields(Fields& f);
};

/// A level of the treasure bowl.
struct JuBaoPenRow {
  int level = 0;
  Amount req_stone = 0;
  /// Silver per minute.
  Amount gold = 0;
  Reward reward;

  void fields(Fields& f);
};

/// A level of the tower.
struct TongQueTaiRow {
  int level = 0;
  Amount req_gold = 0;
  int req_camp_level = 0;
  ItemNeeds req_item;
  Amount honour = 0;

  void fields(Fields& f);
};

}  // namespace tripod
