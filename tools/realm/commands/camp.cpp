#include "realm/commands.h"

namespace tripod::realm {
namespace {

Record campOf(const Character& character) {
  return character.state("camp").withDefaults({{"level", 1},
                                               {"exp", 0},
                                               {"fujiang", "0 0 0 0 0 0 0 0"},
                                               {"gw_id", 1},
                                               {"gw_stamp", character.world().now()},
                                               {"gw_horse", 0},
                                               {"jbp_level", 0},
                                               {"jbp_gold", 0},
                                               {"jbp_stamp", character.world().now()},
                                               {"tqt_level", 0}});
}

void getInfo(Call& call) {
  call.replyWhole(campOf(call.me()).wire());
}

}  // namespace

void addCampCommands(Commands& commands) {
  commands.add("camp.getInfo", getInfo);
}

}  // namespace tripod::realm
