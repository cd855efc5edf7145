#pragma once

#include "combat/battle_record.h"
#include "proxy/proxy.h"

namespace tripod {

/// The rings have changed without a battle: a free ring taken, or a reply that named no ring.
struct RingsUpdated {
  static constexpr auto kMethod = "update";
};

/// A held ring has been fought for: the battle, whose record holds the gains.
struct RingFought {
  static constexpr auto kMethod = "laitai_fight";
  combat::BattleRecord result;
};

/// The requests of the ring contest.
class ChallengeProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  /// Loads the rings, then opens their window; a reply without rings opens nothing.
  void getInfo();
  /// Takes a free ring, or fights its holder and hands on the battle.
  void fight(int id, std::function<void(const RingFought&)> fought);

 private:
  void onFought(const Reply& reply, const std::function<void(const RingFought&)>& fought);
};

}  // namespace tripod
