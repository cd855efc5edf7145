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

}  // namespace

void createRival(const Character& rival) {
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

}  // namespace tripod::realm
