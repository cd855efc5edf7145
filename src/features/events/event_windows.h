/*
 * Defines three windows over one base, which differ in the event host, name, layout and page view
 * they hand to its constructor. The hall and the time-limited window share one layout file, so a
 * change there alters both. Each create adds its own reply listeners on top of the base's.
 */
#pragma once

#include "features/events/event_window.h"

namespace tripod {

/// The activity hall: the events of every day.
class ActivityWindow final : public EventWindow {
 public:
  static constexpr auto kName = kActivityWindow;
  explicit ActivityWindow(Client& client)
      : EventWindow(client, EventHost::kHall, kName, "brisko/activity_ui.json", "PageView_activity") {}

 private:
  // Positions count from 1. An empty result means that no listed event has a dot.
  std::optional<int> suggestPosition() const override { return firstDottedPosition(); }
  void create(const WindowParams& params) override;
};

class ActivityTimeLimitWindow final : public EventWindow {
 public:
  static constexpr auto kName = kTimeLimitWindow;
  explicit ActivityTimeLimitWindow(Client& client)
      : EventWindow(client, EventHost::kTimeLimit, kName, "brisko/activity_ui.json", "PageView_activity") {}

 private:
  void create(const WindowParams& params) override;
};

class RewardsWindow final : public EventWindow {
 public:
  static constexpr auto kName = kRewardsWindow;
  explicit RewardsWindow(Client& client)
      : EventWindow(client, EventHost::kRewards, kName, "brisko/rewards_ui.json", "PageView_rewards") {}

 private:
  std::optional<int> suggestPosition() const override { return firstDottedPosition(); }
  void create(const WindowParams& params) override;
};

}  // namespace tripod
