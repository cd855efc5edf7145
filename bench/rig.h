#pragma once

#include <optional>

#include "drive/driver.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/window_backend.h"
#include "realm_process.h"

namespace tripod {

/// The real client in a window of the design size that SDL's software renderer draws, whole, and nobody sees. Every rig
/// plays the same game: a new veteran, on one date, with one seed.
class Rig {
 public:
  Rig();

  /// Makes the client, which shows nothing yet.
  Driver& makeClient();
  void endClient() { driver_.reset(); }
  Driver& game() { return *driver_; }
  SdlRenderer& renderer() { return static_cast<SdlRenderer&>(window_.renderer()); }

  /// Each makes the client, logs in and leaves the screen drawn and settled.
  void showHome();
  /// The same for the leader of a legion of one.
  void showHomeAsLeader();
  /// The start screen of a new player, under the notice that it opens with.
  void showStart();
  void showLineup();
  void showBattle();
  void showEquipment(int pieces);
  /// The legion of which the player is the leader, with that many members in all.
  void showLegion(int members);
  /// The chat after a read that brought that many messages.
  void showChat(int messages);
  void showBag(int stacks);
  void showHeroList(int heroes);
  /// The earlier battle screens, on the stage that `showBattle` fights, and the duel.
  void showCallbackBattle();
  void showQueueBattle();
  void showDuel();

  /// One step and a full draw, even of a frame that equals the last.
  void frame();
  /// Lets what has just opened come to rest, and draws it.
  void settle();
  /// Makes the player the leader of a legion of one, in the stand-in too.
  void foundLegion();

 private:
  void showEarlierBattle(const char* window);

  RealmProcess realm_;
  WindowBackend window_;
  std::optional<Driver> driver_;
};

/// Throws when a benchmark is not measuring what it says.
void require(bool holds, const char* what);

}  // namespace tripod
