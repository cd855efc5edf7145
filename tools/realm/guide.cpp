#include "realm/guide.h"

#include "data/guide_rows.h"
#include "data/tables.h"
#include "model/role.h"
#include "realm/error.h"
#include "realm/world.h"

namespace tripod::realm {
namespace {

/// What each lesson has the player do, in the order of the saved steps that end them.
constexpr bool (*kDeeds[])(const Character&) = {
    [](const Character& me) { return me.role()["map"] >= 1; },
    [](const Character& me) { return me.heros().size() > 1; },
    [](const Character& me) { return me.troops().size() > 1; },
    [](const Character& me) { return me.role()["soldier_times"] > 0; },
    [](const Character& me) { return me.troops().child(1)["soldier_id"] > 0; },
    [](const Character& me) { return me.state("camp")["gw_id"] > 1; },
    [](const Character& me) { return me.troops().child(1)["equip1"] > 0; },
    [](const Character& me) { return me.role()["map"] >= 2; },
};

bool isSaved(const HelpNavRow& step) {
  return step.save > 0;
}

}  // namespace

void passGuideStep(const Character& character, Amount id) {
  const auto& steps = character.world().tables().BasicHelpNav;
  auto step = std::ranges::find(steps, id, &HelpNavRow::id);
  require(step != steps.end(), Error::kNotFound);
  const bool savesAgain = std::any_of(++step, steps.end(), isSaved);
  // A login begins on the home screen, where a step that waits for that screen would wait for ever.
  if (savesAgain && step->command == "main") ++step;
  const Amount next = savesAgain ? step - steps.begin() + 1 : Role::kGuideFinished;
  character.role().set("help_nav_step", std::max(next, character.role()["help_nav_step"]));
}

void passDoneLessons(const Character& character) {
  const auto& steps = character.world().tables().BasicHelpNav;
  const auto* isDone = std::begin(kDeeds);
  for (int position = 1; position <= steps.lastKey() && isDone != std::end(kDeeds); ++position) {
    if (!isSaved(steps[position])) continue;
    if (position >= character.role()["help_nav_step"]) {
      if (!(*isDone)(character)) return;
      passGuideStep(character, steps[position].id);
    }
    ++isDone;
  }
}

}  // namespace tripod::realm
