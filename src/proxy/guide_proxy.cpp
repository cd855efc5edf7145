/*
 * Keeps the marks of the hints already shown in the role's `first_guide` and saves them on the
 * server. `save` sets the mark locally before it sends, so `check` is true at once.
 */
#include "proxy/guide_proxy.h"

#include "data/fields.h"
#include "engine/scheduler.h"
#include "engine/stage.h"
#include "model/player.h"
#include "model/role.h"
#include "shell/signals.h"

namespace tripod {
namespace {

constexpr int kHintPositions = 24;

}  // namespace

GuideProxy::GuideProxy(Client& client) : PROXY(client) {
  // What waits for a pending call belongs to the account that asked.
  signals().connect<LoggedOut>(lifetime(), [this](const LoggedOut&) { waiting_.reset(); });
}

bool GuideProxy::check(Hint hint) const {
  return marks().isSet(hint);
}

void GuideProxy::save(Hint hint) {
  marks().set(hint);
  send(hint);
}

void GuideProxy::send(Hint hint) {
  constexpr double kPauseSeconds = 0.25;
  const bool sent = doCall("guide.save", {{"pos", static_cast<int>(hint)}},
                           [this](const Reply& reply) { updateRecord(marks(), reply["first_guide"]); });
  // A refused call is tried again every quarter of a second until it is taken; resetting
  // `waiting_` ends that.
  if (!sent) stage().scheduler().after(waiting_, kPauseSeconds, [this, hint] { send(hint); });
}

FlagString& GuideProxy::marks() const {
  FlagString& marks = player().role.first_guide;
  // Filled on first use, so even a `check` may write to the role.
  if (marks.size() == 0) marks = FlagString::zeros(kHintPositions);
  return marks;
}

}  // namespace tripod
