#include "journeys/restless_player.h"

#include "engine/stage.h"
#include "journeys/pupil.h"
#include "shell/loading.h"

namespace tripod {
namespace {

constexpr auto kHomeButton = "bottom/btn_1";
/// Enough to sit through the longest battle.
constexpr int kMostTouchesToGetHome = 600;
constexpr const char* kTexts[] = {"tripod", "7", "-1", "99999999999", "子龙 {} %s", "../\"\\"};

void collectTouchable(const Node& parent, std::vector<Widget*>& found) {
  for (const auto& child : parent.children()) {
    if (!child->isVisible()) continue;
    auto* widget = dynamic_cast<Widget*>(child.get());
    if (widget && widget->isTouchable()) found.push_back(widget);
    collectTouchable(*child, found);
  }
}

bool isReachable(const Widget& widget) {
  const Vec2 centre = widget.worldBox().center();
  return Rect({}, kDesignSize).contains(centre) && widget.stage().nodeAt(centre) == &widget;
}

/// The same for the buttons of all rows of a list, and for a shared bar's button on every screen.
std::string kindOf(const Node& node) {
  return node.parent() ? kindOf(*node.parent()) + "/" + node.name() : "";
}

bool leadsOut(const Widget* widget) {
  return std::ranges::any_of(std::array{"close", "back", "skip", "cancel", "exit"},
                             [&](const char* word) { return widget->name().find(word) != std::string::npos; });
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

}  // namespace

RestlessPlayer::Widgets RestlessPlayer::touchableWidgets() const {
  Widgets found;
  collectTouchable(game_.client().stage().root(), found);
  return found;
}

Widget* RestlessPlayer::choose(const Widgets& widgets) {
  std::map<std::string, Widgets> kinds;
  for (Widget* widget : widgets) kinds[kindOf(*widget)].push_back(widget);

  // A race in which every earlier touch is a handicap; the ways out have a heavier one.
  std::multimap<double, std::string> ranking;
  for (const auto& [kind, alike] : kinds) {
    const double handicap = (1 + touches_[kind]) * (leadsOut(alike.front()) ? 3 : 1);
    ranking.emplace(handicap * random_.fraction(), kind);
  }
  for (const auto& [rank, kind] : ranking) {
    random_.shuffle(kinds[kind]);
    for (Widget* widget : kinds[kind]) {
      if (!isReachable(*widget)) continue;
      ++touches_[kind];
      return widget;
    }
  }
  return nullptr;
}

Vec2 RestlessPlayer::anywhere() {
  return {random_.fraction() * kDesignSize.width, random_.fraction() * kDesignSize.height};
}

void RestlessPlayer::dragAnywhere() {
  const Vec2 from = anywhere();
  game_.drag(from, anywhere());
}

void RestlessPlayer::touchAWidget() {
  const Widget* widget = choose(touchableWidgets());
  if (!widget) return game_.wait(0.5);
  const Vec2 centre = widget->worldBox().center();
  game_.touch(centre);
  if (random_.chance(0.1)) game_.touch(centre);
  if (Stage& stage = game_.client().stage(); stage.focus()) stage.typeText(random_.pick(kTexts));
}

void RestlessPlayer::holdAWidget() {
  const Widget* widget = choose(touchableWidgets());
  if (!widget) return;
  Stage& stage = game_.client().stage();
  const Vec2 centre = widget->worldBox().center();
  stage.touchDown(centre);
  game_.wait(1);
  if (random_.chance(0.5)) game_.network().release();
  game_.wait(0.5);
  stage.touchUp(random_.chance(0.5) ? centre : anywhere());
}

void RestlessPlayer::makeAMove() {
  ++tally_.moves;
  const int roll = random_.between(1, 100);
  if (roll <= 77) {
    touchAWidget();
  } else if (roll <= 80) {
    holdAWidget();
  } else if (roll <= 85) {
    game_.touch(anywhere());
  } else if (roll <= 96) {
    dragAnywhere();
  } else if (roll <= 97) {
    game_.back();
  } else if (roll <= 98) {
    game_.shake();
  } else {
    game_.wait(3);
  }
  game_.frames(random_.between(0, 25));
}

void RestlessPlayer::tryAWayOut() {
  ++tally_.moves;
  const Widgets all = touchableWidgets();
  Widgets exits;
  std::ranges::copy_if(all, std::back_inserter(exits), leadsOut);
  if (game_.canTap(kHomeButton)) exits = {&game_.find(kHomeButton)};

  const Widget* way = random_.chance(0.8) ? choose(exits) : nullptr;
  if (!way) way = choose(all);
  if (way) game_.touch(way->worldBox().center());
  // Some games end only by being played.
  if (random_.chance(0.3)) dragAnywhere();
  game_.shake();
}

void RestlessPlayer::walkAway() {
  for (int left = random_.between(1, 4); left > 0; --left) tryAWayOut();
  for (int left = random_.between(0, 3); left > 0; --left) makeAMove();
}

bool RestlessPlayer::isOnLoginRoad() const {
  const std::string window = game_.window();
  return window.empty() || window == "splash" || window == "update" || window == "game_enter" ||
         window == "create_role";
}

bool RestlessPlayer::isHome() const {
  return game_.window() == "main" && game_.canTap(kHomeButton);
}

// The road's own dead ends: the game has quit, which is what the updaters' failed query and the back key's quit dialog
// offer, or an update has stopped after a failed download or unpacking, with its progress display left standing.
bool RestlessPlayer::isAtADeadEnd() const {
  const std::string window = game_.window();
  return game_.hasQuit() || ((window == "game_enter" || window == "update") && game_.isVisible("pnl_progress"));
}

void RestlessPlayer::goOnFromTheLoginRoad() {
  game_.network().release();
  if (!game_.hasQuit()) {
    try {
      game_.login();
    } catch (const DriverError& error) {
      EXPECT_TRUE(isAtADeadEnd()) << "no way on from the login road: " << error.what() << "\n" << game_.tree().dump();
    }
  }
  if (!game_.hasQuit() && !isOnLoginRoad()) return;
  game_.restart();
  game_.login();
}

void RestlessPlayer::expectAWayHome() {
  game_.until("the busy overlay to leave", [&] { return !game_.get<Loading>().display(); });
  for (int touches = 0; touches < kMostTouchesToGetHome && !isHome(); ++touches) {
    if (isOnLoginRoad() || game_.hasQuit()) {
      goOnFromTheLoginRoad();
    } else if (guideStep(game_)) {
      finishGuide(game_);
    } else {
      tryAWayOut();
    }
  }
  EXPECT_TRUE(isHome()) << "stuck on " << game_.window();
}

}  // namespace tripod
