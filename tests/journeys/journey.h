#pragma once

#include <initializer_list>

#include "support/game.h"

namespace tripod {

/// A play-through by touches.
struct Journey {
  const char* name;
  Lord lord;
  void (*play)(Game& game);
};

inline void PrintTo(const Journey& journey, std::ostream* out) {
  *out << journey.name;
}

/// Taps each control in turn, as soon as it can be tapped.
inline void tapAll(Game& game, std::initializer_list<const char*> controls) {
  for (const char* control : controls) {
    game.until(control, [&] { return game.canTap(control); });
    game.tap(control);
  }
}

/// All that `JOURNEY` has declared, so that they can be played again under worse conditions.
inline std::vector<Journey>& journeys() {
  static std::vector<Journey> all;
  return all;
}

}  // namespace tripod

/// Declares a journey and its test. The body gets a fresh `Game& game` that nobody has logged in to.
#define JOURNEY(name, lord)                                                                           \
  void play##name(Game& game);                                                                        \
  [[maybe_unused]] const Journey k##name = journeys().emplace_back(Journey{#name, lord, play##name}); \
  TEST(Journeys, name) {                                                                              \
    Game game(lord);                                                                                  \
    play##name(game);                                                                                 \
  }                                                                                                   \
  void play##name(Game& game)
