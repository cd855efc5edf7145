/*
 * Names the pictures for recorded values and leaves an image alone when its picture does not
 * exist.
 */
#include "features/battle/record_pictures.h"

#include <fmt/core.h>

#include "engine/pictures.h"
#include "engine/stage.h"
#include "engine/widgets/widget.h"

namespace tripod {

std::string soldierBadge(Arm kind) {
  // The enumerator's number is part of the file name, so renumbering Arm would change the
  // pictures.
  return fmt::format("combat_solider_{}.png", static_cast<int>(kind));
}

void showRecordIcon(Widget& image, const std::string& picture) {
  if (image.stage().pictures().exists(picture)) image.setImage(picture);
}

}  // namespace tripod
