#pragma once

#include <string_view>
#include <vector>

#include "base/json.h"

namespace tripod {

class Node;
class Widget;

/// The visible widgets that a path names: widget names joined by "/", each looked up below the one before. Matches
/// are ordered as a player sees them: the upper popup's first, then from the top of the screen down and from left to
/// right. "name[2]" is the second; a name without a number is the first below which the rest of the path is found.
std::vector<Widget*> findVisible(const Node& root, std::string_view path);

/// Every visible named widget, with `path`, `rect`, `enabled` and its `text`, `image` or `percent`.
Json describeWidgets(const Node& root);

}  // namespace tripod
