#include "proxy/guide_proxy.h"

#include "data/fields.h"
#include "model/player.h"
#include "model/role.h"

namespace tripod {
namespace {

constexpr int kHintPositions = 24;

}  // namespace

bool GuideProxy::check(Hint hint) const {
  return marks().isSet(hint);
}

void GuideProxy::save(Hint hint) {
  marks().set(hint);
  doCall("guide.save", {{"pos", static_cast<int>(hint)}},
         [this](const Reply& reply) { updateRecord(marks(), reply["first_guide"]); });
}

FlagString& GuideProxy::marks() const {
  FlagString& marks = player().role.first_guide;
  if (marks.size() == 0) marks = FlagString::zeros(kHintPositions);
  return marks;
}

}  // namespace tripod
