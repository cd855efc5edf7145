#pragma once

#include <memory>

#include "proxy/proxy.h"
#include "shell/params/hero_params.h"

namespace tripod {

class cHero;

// The hero of each message is null when the reply names none that the player owns.

struct HeroInherited {
  static constexpr auto kMethod = "inherit";
  std::shared_ptr<cHero> target;
};

struct HeroSteppedUp {
  static constexpr auto kMethod = "up_qianxiu";
  std::shared_ptr<cHero> hero;
};

struct HeroFused {
  static constexpr auto kMethod = "heti_ok";
  std::shared_ptr<cHero> hero;
};

/// A hero has gone into a training slot.
struct TrainingStarted {};

/// The requests about heroes.
class HerosProxy final : public PROXY {
 public:
  enum class FosterVerdict { kKeep = 1, kDrop };
  /// The plain pill consumes the donor; the secret one sends it back to level 1.
  enum class InheritPill { kPlain = 1, kSecret };

  using PROXY::PROXY;

  void create() override { load("hero.getList"); }

  // Each reply opens its next screen itself, wherever the player is by then.

  /// Fosters once or ten times, with or without ingots, and opens the result screen.
  void foster(int id, int times, bool stone);
  /// Settles the pending points, and goes back to the fostering screen.
  void foster_ok(int id, FosterVerdict ok);
  /// Passes the level of the donor `id` on to the target.
  void inherit(int id, int target_id, InheritPill type);
  /// Raises the advancement step.
  void up_qianxiu(int id);
  /// Advances the hero to the successor type, and opens the hero list, which presents the new type.
  void jinjie(int id);
  /// Fuses by the recipe with that id.
  void heti(int id);
  /// Puts the hero into a training slot, from 1, and opens the training page again.
  void train(int id, int index);

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
  void onInheritHandler(const Reply& reply);
  void onJinjieHandler(const Reply& reply);
  void onHetiHandler(const Reply& reply);

  std::shared_ptr<cHero> heroNamed(const Json& id) const;
  /// Stores the reply's fostering points on its hero, and returns that hero.
  std::shared_ptr<cHero> takeFosterPoints(const Reply& reply);
};

}  // namespace tripod
