/*
 * Works out which servings of the day's dishes a player can still eat. Buns have two fixed
 * windows, compared in seconds since midnight; the night dishes have one serving, opened by the
 * hour or by the caller's flag. `isEatable` accepts the result of either.
 */
#include "model/meals.h"

#include <algorithm>

#include "model/calendar.h"

namespace tripod {
namespace {

constexpr Seconds kMoonHour = 22 * kSecondsPerHour;

/// In seconds since midnight.
struct Serving {
  Seconds from;
  Seconds until;

  // The end is exclusive here but inclusive in `holds`: at 14:00 sharp the noon buns can no longer
  // be started, yet a stamp of 14:00 still counts as eaten.
  MealState stateAt(Seconds time) const {
    if (time < from) return MealState::kNotYet;
    return time < until ? MealState::kReady : MealState::kMissed;
  }
  /// The server's stamp may be a moment later than the touch, so the end counts.
  bool holds(Seconds stamp) const { return stamp >= from && stamp <= until; }
};

constexpr Serving kNoon{12 * kSecondsPerHour, 14 * kSecondsPerHour};
constexpr Serving kEvening{18 * kSecondsPerHour, 20 * kSecondsPerHour};

}  // namespace

Servings bunServings(Seconds now, Seconds lastMeal) {
  const Seconds midnight = midnightOf(now);
  const Seconds time = now - midnight;
  // A meal from an earlier day gives a negative value and so falls into the first case below,
  // nothing eaten today.
  const Seconds eaten = lastMeal - midnight;
  if (eaten < kNoon.from) return {kNoon.stateAt(time), kEvening.stateAt(time)};
  // At 19:00 with a last meal at 12:30, noon is taken and the evening is ready.
  if (kNoon.holds(eaten)) return {MealState::kTaken, kEvening.stateAt(time)};
  if (kEvening.holds(eaten)) return {MealState::kMissed, MealState::kTaken};
  return {};
}

Servings moonCakeServings(Seconds now, int moonEat) {
  return nightFoodServings(now >= midnightOf(now) + kMoonHour, moonEat);
}

Servings nightFoodServings(bool open, int moonEat) {
  if (moonEat != 0) return {MealState::kTaken};
  return {open ? MealState::kReady : MealState::kNotYet};
}

bool isEatable(const Servings& servings) {
  return std::ranges::find(servings, MealState::kReady) != servings.end();
}

}  // namespace tripod
