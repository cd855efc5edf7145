#pragma once

#include <vector>

#include "data/units.h"

namespace tripod {

enum class MealState { kNotYet, kReady, kMissed, kTaken };

/// The state of each of a dish's servings today.
using Servings = std::vector<MealState>;

inline constexpr auto kNightFoodEvent = "activity_night_food";

/// The noon and the evening buns. Empty when the last meal's stamp lies in neither serving, nor before both.
Servings bunServings(Seconds now, Seconds lastMeal);
/// The moon cake and the night meal share `moonEat`, so a player has only one of the two.
Servings moonCakeServings(Seconds now, int moonEat);
Servings nightFoodServings(bool open, int moonEat);

bool isEatable(const Servings& servings);

}  // namespace tripod
