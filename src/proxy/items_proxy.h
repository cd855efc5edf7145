#pragma once

#include <memory>
#include <string>

#include "model/display_item.h"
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

/// Boxes have been opened; what they held is shown wherever the player is.
struct BoxesOpened {
  static constexpr auto kMethod = "open_hezi";
};

/// A gift pack has been opened; its gains are shown wherever the player is.
struct PackOpened {
  static constexpr auto kMethod = "open_libao";
};

/// A pill has been taken; the box that names its gains is shown wherever the player is.
struct PillTaken {
  static constexpr auto kMethod = "use_danyao";
};

/// Items have been sold; the silver, when the reply held a record, is shown wherever the player is.
struct ItemsSold {
  static constexpr auto kMethod = "sell";
};

/// How many boxes one request opens.
enum class BoxCount { kOne = 1, kTen = 2 };

/// The requests about the bag. Each use returns whether the request went out.
class ItemsProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("items.getList"); }

  bool open_hezi(int id, BoxCount count = BoxCount::kOne);
  bool use_danyao(int id);
  bool open_libao(int id);
  bool sell(int id, Amount amount);

  /// Recruits the hero of the fragment type `id`.
  void use_suipian(int id);
  /// Sells that many fragments of the type `id`; the silver is shown wherever the player is by then.
  void sell_suipian(int id, Amount amount);

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
