/*
 * Makes computer characters from their guids alone, so the same guid yields the same name, lord
 * and level each time. The rivals come from a fixed table, while the crowd's values are calculated
 * from an index. Both kinds are created first, then get their role fields, and last an army whose
 * seed is the guid.
 */
#include "realm/rivals.h"

#include <algorithm>
#include <array>

#include "model/role.h"
#include "realm/army.h"
#include "realm/newcomer.h"

namespace tripod::realm {
namespace {

// A rival's guid is its row's position in `kRivals` plus one, so moving a row gives its name,
// place and level to another guid.
struct Rival {
  const char* name;
  int lord;
  /// Where the rival first stands in the arena. They are spread out so that the dozen leads past every rank reward.
  int place;
  int level;
  int grade;
};

// Their levels rise with their places, from the arena's opening level to the lords of the top.
constexpr std::array<Rival, kRivalCount> kRivals{{{"织席小贩", 1, 1400, 6, 2},
                                                  {"江东采莲", 4, 1150, 10, 2},
                                                  {"颍川书生", 3, 900, 14, 2},
                                                  {"西凉飞燕", 2, 650, 19, 2},
                                                  {"常山少侠", 1, 420, 25, 3},
                                                  {"洛水清音", 4, 240, 31, 3},
                                                  {"隆中闲人", 3, 95, 38, 3},
                                                  {"白马红缨", 2, 48, 44, 3},
                                                  {"虎牢关主", 1, 20, 50, 4},
                                                  {"铜雀春深", 4, 9, 56, 4},
                                                  {"赤壁东风", 3, 4, 62, 4},
                                                  {"天下无双", 1, 1, 68, 4}}};
constexpr int kLevelsPerVip = 10;

constexpr std::array<const char*, 12> kSurnames{"王", "李", "张", "刘", "陈", "杨", "赵", "黄", "周", "吴", "徐", "孙"};
constexpr std::array<const char*, 10> kGivenNames{"长风", "青云", "明远", "子谦", "安国",
                                                  "守义", "怀瑾", "思远", "承德", "敬之"};
static_assert(kSurnames.size() * kGivenNames.size() == kCrowdCount, "every member of the crowd has a name of its own");

int crowdIndex(Guid guid) {
  return static_cast<int>(guid - kFirstCrowdGuid);
}

std::string crowdName(int index) {
  // The surname changes with every index and the given name after each twelve: 0 is 王长风, 11 is 孙长风
  // and 12 is 王青云.
  return std::string(kSurnames.at(index % kSurnames.size())) + kGivenNames.at(index / kSurnames.size());
}

}  // namespace

void createRival(const Character& rival) {
  // Guids start at 1 and rows at 0. A guid outside 1 to 12 makes `at` throw.
  const Rival& model = kRivals.at(rival.guid() - 1);
  createCharacter(rival, model.name, model.lord);
  rival.role().set({{"help_nav_step", Role::kGuideFinished}, {"vip", model.level / kLevelsPerVip}});
  raiseArmy(rival, {.level = model.level, .grade = model.grade, .seed = static_cast<std::uint64_t>(rival.guid())});
}

int rivalPlace(Guid guid) {
  return kRivals.at(guid - 1).place;
}

std::string rivalName(Guid guid) {
  return kRivals.at(guid - 1).name;
}

bool isRivalName(const std::string& name) {
  return std::ranges::any_of(kRivals, [&](const Rival& rival) { return name == rival.name; });
}

bool isCrowdGuid(Guid guid) {
  // The crowd's guids are 101 to 220.
  return guid >= kFirstCrowdGuid && guid < kFirstCrowdGuid + kCrowdCount;
}

void createCrowdMember(const Character& member) {
  const int index = crowdIndex(member.guid());
  // Levels are spread over the whole range that players reach, and the names never follow the levels.
  constexpr int kLowest = 5;
  constexpr int kSpread = 68;
  constexpr int kStep = 37;
  // The step 37 shares no factor with 68, so 68 indexes in a row reach each level from 5 to 72
  // once. Indexes 0, 1 and 2 give the levels 5, 42 and 11.
  const int level = kLowest + (index * kStep) % kSpread;
  constexpr int kSecondGradeBelow = 20;
  constexpr int kThirdGradeBelow = 45;
  // Level 19 still has grade 2, level 20 has 3, and level 45 has 4.
  const int grade = level < kSecondGradeBelow ? 2 : level < kThirdGradeBelow ? 3 : 4;
  createCharacter(member, crowdName(index), 1 + index % kLordCount);
  member.role().set({{"help_nav_step", Role::kGuideFinished}, {"vip", level / kLevelsPerVip}});
  raiseArmy(member, {.level = level, .grade = grade, .seed = static_cast<std::uint64_t>(member.guid())});
}

bool isComputerName(const std::string& name) {
  if (isRivalName(name)) return true;
  // The names are calculated, not looked up, so one counts as taken even before its character has
  // been made.
  for (int index = 0; index < kCrowdCount; ++index) {
    if (crowdName(index) == name) return true;
  }
  return false;
}

}  // namespace tripod::realm
