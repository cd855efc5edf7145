#pragma once

#include "base/json.h"
#include "support/game.h"

namespace tripod {

/// The widgets of the result panel on the screen that lie over its heading: the advice after a loss, the loot's band
/// after a win. What the heading stands on (the panel, a band) holds it wholly and does not count.
inline std::vector<std::string> overHeading(const Game& game) {
  const Json tree = game.tree();
  const auto rectOf = [](const Json& widget) {
    const Json& r = widget["rect"];
    return Rect(r.at(0).toNumber(), r.at(1).toNumber(), r.at(2).toNumber(), r.at(3).toNumber());
  };
  std::optional<Rect> heading;
  std::string headingPath;
  for (const Json& widget : tree["widgets"].items()) {
    const std::string path = widget["path"].toText();
    if (path.ends_with("/lbl_lost_heading") || path.ends_with("/Label_15165/lbl_section")) {
      heading = rectOf(widget);
      headingPath = path;
    }
  }
  if (!heading) return {"no heading"};
  std::vector<std::string> over;
  for (const Json& widget : tree["widgets"].items()) {
    const std::string path = widget["path"].toText();
    const Rect box = rectOf(widget);
    if (path.find("pnl_result/") == std::string::npos || path == headingPath || headingPath.starts_with(path + "/"))
      continue;
    const Rect shared = box.intersection(*heading);
    if (!shared.empty() && shared != *heading) over.push_back(path);
  }
  return over;
}

}  // namespace tripod
