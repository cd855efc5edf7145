#pragma once

#include "engine/geometry.h"

namespace tripod {

class LoadingBar;
class Tables;
class Widget;
class cHero;
struct Stats;

/// Fills the five labels of "parts/hero_stats.json".
void showStats(const Widget& panel, const Stats& stats);
/// The way from the hero's level to the next.
void showHeroExp(LoadingBar& bar, Widget& label, const cHero& hero, const Tables& tables);
Color bondColor(bool active);

}  // namespace tripod
