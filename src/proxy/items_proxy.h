#pragma once

#include <memory>

#include "proxy/proxy.h"

namespace tripod {

class cHero;

/// Fragments have become a hero; null when the reply names none.
struct FragmentsUsed {
  static constexpr auto kMethod = "use_suipian";
  std::shared_ptr<cHero> hero;
};

/// Hero fragments have been sold.
struct FragmentsSold {
  static constexpr auto kMethod = "sell_suipian_ok";
};

/// The requests about the bag.
class ItemsProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("items.getList"); }

  /// Recruits the hero of the fragment type `id`.
  void use_suipian(int id);
  /// Sells that many fragments of the type `id`; the silver is shown wherever the player is by then.
  void sell_suipian(int id, Amount amount);

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
