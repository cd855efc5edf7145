#pragma once

#include <string>

#include "data/units.h"

namespace tripod {

class Fields;
class Player;

/// When an event is listed and when it can be used. Empty texts set no bound; all bounds count as inside.
struct ActivityConfig {
  std::string id;
  /// "year-month-day hour:minute:second"
  std::string startDate;
  std::string endDate;
  /// Weekdays joined by ",", Sunday 0.
  std::string week;
  /// "hour:minute:second"
  std::string startTime;
  std::string endTime;
  std::string startShowTime;
  std::string endShowTime;
  /// The event's own settings.
  std::string extra;

  void fields(Fields& f);
};

struct ActivityOpened {
  static constexpr const char* kMisconfiguredText = "错误的活动配置！";

  bool open = false;
  /// The entry has no daily window: it counts as open, and the player has been told `kMisconfiguredText`.
  bool misconfigured = false;

  explicit operator bool() const { return open; }
};

/// The schedule entry with that id, or null. The functions below take null as an event that does not exist.
const ActivityConfig* getActivityConfig(const Player& player, const std::string& id);
/// Whether the event is listed now.
bool checkActivityShow(const Player& player, const ActivityConfig* entry);
/// Whether the event can be used now.
ActivityOpened checkActivityOpened(const Player& player, const ActivityConfig* entry);
/// The countdown to `endShowTime`, or "" without one.
std::string getActivityEndShowRemainTime(const Player& player, const ActivityConfig* entry);
/// The countdown to `endDate`, or "" without one.
std::string getActivityCloseRemainTime(const Player& player, const ActivityConfig* entry);

}  // namespace tripod
