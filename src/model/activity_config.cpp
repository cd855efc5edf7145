/*
 * Decides from the schedule in the player's configuration whether an event is listed, whether it
 * can be used and how long it has left. An entry is looked up by id, and the resulting pointer,
 * null included, can go straight to the checks. Listing looks only at the show times; use needs
 * the date range, the weekday and the daily window together.
 */
#include "model/activity_config.h"

#include <algorithm>

#include "data/fields.h"
#include "data/number_list.h"
#include "model/calendar.h"
#include "model/config.h"
#include "model/formatters.h"
#include "model/player.h"

namespace tripod {
namespace {

// The empty test comes first because an empty text would otherwise be parsed into a moment made of
// zeros.
bool isBetween(Seconds now, const std::string& start, const std::string& end) {
  return (start.empty() || now >= GetTimeTableByString(start)) && (end.empty() || now <= GetTimeTableByString(end));
}

std::string countdownTo(const Player& player, const std::string& end) {
  return end.empty() ? "" : numberToTime(GetTimeTableByString(end) - player.now());
}

}  // namespace

void ActivityConfig::fields(Fields& f) {
  f("id", id)("startDate", startDate)("endDate", endDate)("week", week)("startTime", startTime)("endTime", endTime);
  f("startShowTime", startShowTime)("endShowTime", endShowTime)("extra", extra);
}

const ActivityConfig* getActivityConfig(const Player& player, const std::string& id) {
  const auto& entries = player.config.system_activity_config;
  const auto entry = std::ranges::find(entries, id, &ActivityConfig::id);
  return entry != entries.end() ? &*entry : nullptr;
}

bool checkActivityShow(const Player& player, const ActivityConfig* entry) {
  return entry != nullptr && isBetween(player.now(), entry->startShowTime, entry->endShowTime);
}

ActivityOpened checkActivityOpened(const Player& player, const ActivityConfig* entry) {
  const Seconds now = player.now();
  if (entry == nullptr || !isBetween(now, entry->startDate, entry->endDate)) return {};
  // An empty `week` admits every day; "0,6" admits only Sunday and Saturday.
  if (!entry->week.empty() && !NumberList::parse(entry->week).contains(calendarOf(now).weekday)) return {};
  // One missing time is enough. This is reached only after the dates and the weekday have passed,
  // and the optional callback runs on each such check.
  if (entry->startTime.empty() || entry->endTime.empty()) {
    if (player.onMisconfiguredActivity) player.onMisconfiguredActivity();
    return {.open = true, .misconfigured = true};
  }
  // Both times are laid on the day of `now`, so the start must not be later than the end: "12:0:0"
  // to "14:0:0" is still open at 14:00:00 and closed one second later.
  return {.open = now >= timeOnDayOf(now, entry->startTime) && now <= timeOnDayOf(now, entry->endTime)};
}

std::string getActivityEndShowRemainTime(const Player& player, const ActivityConfig* entry) {
  return entry != nullptr ? countdownTo(player, entry->endShowTime) : "";
}

std::string getActivityCloseRemainTime(const Player& player, const ActivityConfig* entry) {
  return entry != nullptr ? countdownTo(player, entry->endDate) : "";
}

}  // namespace tripod
