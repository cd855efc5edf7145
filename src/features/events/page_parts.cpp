/*
 * Turns an event's schedule entry into date texts, and hands reward items to the shared slot
 * display.
 */
#include "features/events/page_parts.h"

#include <fmt/core.h>

#include "engine/widgets/widget.h"
#include "model/activity_config.h"
#include "model/calendar.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

std::string dateText(Seconds moment) {
  const CalendarTime date = calendarOf(moment);
  return fmt::format("{}-{:02}-{:02}", date.year, date.month, date.day);
}

}  // namespace

std::string lastDayText(const ActivityConfig& entry) {
  // One second is taken off before the date is read: an end at 2026-07-10 00:00:00 gives
  // 2026-07-09, while an end later that day still gives 2026-07-10.
  return dateText(GetTimeTableByString(entry.endDate) - 1);
}

std::string periodText(const Player& player, Event event) {
  const ActivityConfig* entry = scheduleOf(player, event);
  // An entry that lacks either date also gives an empty text.
  if (entry == nullptr || entry->startDate.empty() || entry->endDate.empty()) return "";
  return fmt::format("活动时间：{}至{}", dateText(GetTimeTableByString(entry->startDate)), lastDayText(*entry));
}

void showRewardPanels(const Widget& page, const DisplayItems& items) {
  showItemSlots(page, "pnl_item", "ImageView_1531", items);
}

}  // namespace tripod
