#pragma once

#include <string_view>

#include "engine/geometry.h"

namespace tripod {

class Tables;
class Widget;
class cHero;
struct Stats;

/// Fills the five labels of "parts/hero_stats.json".
void showStats(const Widget& panel, const Stats& stats);
/// The way from the hero's level to the next, on that bar and in `lbl_exp`.
void showHeroExp(const Widget& holder, std::string_view bar, const cHero& hero, const Tables& tables);
Color bondColor(bool active);

}  // namespace tripod
