#include "realm/rivals.h"

#include <algorithm>
#include <array>

#include "model/role.h"
#include "realm/army.h"
#include "realm/newcomer.h"

namespace tripod::realm {
namespace {

struct Rival {
  const char* name;
  int lord;
  int level;
  int grade;
};

constexpr std::array<Rival, kRivalCount> kRivals{{{"织席小贩", 1, 2, 2},
                                                  {"江东采莲", 4, 4, 2},
                                                  {"颍川书生", 3, 6, 2},
                                                  {"西凉飞燕", 2, 9, 2},
                                                  {"常山少侠", 1, 13, 3},
                                                  {"洛水清音", 4, 18, 3},
                                                  {"隆中闲人", 3, 24, 3},
                                                  {"白马红缨", 2, 31, 3},
                                                  {"虎牢关主", 1, 39, 4},
                                                  {"铜雀春深", 4, 48, 4},
                                                  {"赤壁东风", 3, 57, 4},
                                                  {"天下无双", 1, 68, 4}}};
constexpr int kLevelsPerVip = 10;

}  // namespace

void createRival(const Character& rival) {
  const Rival& model = kRivals.at(rival.guid() - 1);
  createCharacter(rival, model.name, model.lord);
  rival.role().set({{"help_nav_step", Role::kGuideFinished}, {"vip", model.level / kLevelsPerVip}});
  raiseArmy(rival, {.level = model.level, .grade = model.grade, .seed = static_cast<std::uint64_t>(rival.guid())});
}

std::string rivalName(Guid guid) {
  return kRivals.at(guid - 1).name;
}

bool isRivalName(const std::string& name) {
  return std::ranges::any_of(kRivals, [&](const Rival& rival) { return name == rival.name; });
}

}  // namespace tripod::realm
