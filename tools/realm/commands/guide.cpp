#include "data/guide_rows.h"
#include "realm/commands.h"
#include "realm/newcomer.h"

namespace tripod::realm {
namespace {

/// The guide resumes after the saved step. The client does not report the guide's end, so that is its last saved step.
void saveStep(Call& call) {
  const auto& steps = call.tables().BasicHelpNav;
  const auto step = std::ranges::find(steps, call.number("step"), &HelpNavRow::id);
  require(step != steps.end(), Error::kNotFound);
  const bool savesAgain = std::any_of(step + 1, steps.end(), [](const HelpNavRow& later) { return later.save > 0; });
  const Amount next = savesAgain ? step - steps.begin() + 2 : kGuideFinished;
  call.role().set("help_nav_step", std::max(next, call.role()["help_nav_step"]));
}

void saveHint(Call& call) {
  call.role().setFlag("first_guide", call.number("pos", 1, call.role().flags("first_guide").size()));
  call.replyFields(call.role(), {"first_guide"});
}

}  // namespace

void addGuideCommands(Commands& commands) {
  commands.add("help.save", saveStep);
  commands.add("guide.save", saveHint);
}

}  // namespace tripod::realm
