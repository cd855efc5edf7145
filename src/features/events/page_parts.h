#pragma once

#include <string>

#include "model/display_item.h"
#include "model/events.h"

namespace tripod {

class Widget;

/// "2026-07-09". An event that ends at midnight has the day before as its last.
std::string lastDayText(const ActivityConfig& entry);
/// "活动时间：2026-06-09至2026-07-09"; empty for an event without a schedule entry.
std::string periodText(const Player& player, Event event);

/// Shows the first items on the panels "pnl_item1", "pnl_item2" ... as far as the page has panels, and hides the rest.
void showRewardPanels(const Widget& page, const DisplayItems& items);

}  // namespace tripod
