#include "realm/commands.h"

namespace tripod::realm {
namespace {

/// A chapter's `stars` and `ap` are the child `chapter` of the group's state, its `battle_number` that of today's.
Json chapterRecord(const Character& character, int chapter) {
  const auto stages = static_cast<int>(character.world().tables().BasicMapInfo.getListByGroupID(chapter).size());
  const Record kept = character.state("map").child(chapter);
  FlagString stars = kept.flags("stars");
  NumberList fights = character.today("map").child(chapter).numbers("battle_number");
  stars.set(stages, stars.digit(stages));
  fights.set(stages, fights.at(stages));
  return {{"stars", stars.text()}, {"battle_number", fights.text()}, {"ap", std::to_string(kept["ap"])}};
}

Json chaptersReached(const Character& character) {
  const int current = character.world().tables().BasicMapInfo.currentChapter(static_cast<int>(character.role()["map"]));
  Json chapters = Json::list();
  for (int chapter = 1; chapter <= current; ++chapter) chapters.push(chapterRecord(character, chapter));
  return chapters;
}

void getInfo(Call& call) {
  call.replyWhole(chaptersReached(call.me()));
}

}  // namespace

void addMapCommands(Commands& commands) {
  commands.add("map.getInfo", getInfo);
}

}  // namespace tripod::realm
