#include "journeys/ordeal.h"

#include "base/numbers.h"
#include "engine/stage.h"
#include "journeys/pupil.h"
#include "shell/loading.h"

namespace tripod {
namespace {

/// Enough to sit through the longest battle.
constexpr int kMostTouches = 600;

int setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? toInt(value) : fallback;
}

void collectReachable(const Node& parent, std::vector<Widget*>& found) {
  for (const auto& child : parent.children()) {
    if (!child->isVisible()) continue;
    auto* widget = dynamic_cast<Widget*>(child.get());
    if (widget && widget->isTouchable()) {
      const Vec2 centre = widget->worldBox().center();
      if (Rect({}, kDesignSize).contains(centre) && widget->stage().nodeAt(centre) == widget) found.push_back(widget);
    }
    collectReachable(*child, found);
  }
}

bool leadsOut(const Widget& widget) {
  for (const char* word : {"close", "back", "skip"}) {
    if (widget.name().find(word) != std::string::npos) return true;
  }
  return false;
}

/// What a player who wants to go home would try: mostly the obvious, now and then anything.
void tryAWayOut(Game& game, Random& random) {
  const std::vector<Widget*> reachable = reachableWidgets(game);
  std::vector<Widget*> exits;
  std::ranges::copy_if(reachable, std::back_inserter(exits), [](const Widget* widget) { return leadsOut(*widget); });
  if (game.canTap("bottom/btn_1")) exits = {&game.find("bottom/btn_1")};

  const auto& choices = exits.empty() || random.chance(0.2) ? reachable : exits;
  if (!choices.empty()) game.touch(random.pick(choices)->worldBox().center());
  game.shake();
}

/// A step whose end was lost with a reply holds the player until the next login, by design.
void finishGuide(Game& game) {
  try {
    followGuide(game);
  } catch (const DriverError&) {
    game.restart();
    game.login();
    followGuide(game);
  }
}

bool isHome(const Game& game) {
  return game.window() == "main" && game.canTap("bottom/btn_1");
}

}  // namespace

std::vector<int> trialSeeds(int usualCount, int shard, int shards) {
  const int first = setting("TRIPOD_SEED", 1);
  std::vector<int> seeds;
  for (int i = shard; i < setting("TRIPOD_TRIALS", usualCount); i += shards) seeds.push_back(first + i);
  return seeds;
}

std::vector<Widget*> reachableWidgets(const Game& game) {
  std::vector<Widget*> found;
  collectReachable(game.client().stage().root(), found);
  return found;
}

bool isOnLoginRoad(const Game& game) {
  const std::string window = game.window();
  return window.empty() || window == "splash" || window == "game_enter" || window == "create_role";
}

void expectAWayHome(Game& game, Random& random) {
  game.until("the busy overlay to leave", [&] { return !game.get<Loading>().display(); });
  for (int touches = 0; touches < kMostTouches && !isHome(game); ++touches) {
    if (isOnLoginRoad(game)) {
      game.restart();
      game.login();
    } else if (guideStep(game)) {
      finishGuide(game);
    } else {
      tryAWayOut(game, random);
    }
  }
  EXPECT_TRUE(isHome(game)) << "stuck on " << game.window();
}

}  // namespace tripod
