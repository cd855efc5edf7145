#pragma once

#include <memory>
#include <optional>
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

/// Hero fragments have been sold. The hero list shows the gains side by side, only while it is current.
struct FragmentsSold {
  static constexpr auto kMethod = "sell_suipian_ok";
  DisplayItems gains;
};

/// Boxes have been opened. The bag shows what they held, only while it is current.
struct BoxesOpened {
  static constexpr auto kMethod = "open_hezi";
  DisplayItems gains;
};

/// A gift pack has been opened. The bag shows its gains, only while it is current.
struct PackOpened {
  static constexpr auto kMethod = "open_libao";
  DisplayItems gains;
};

/// A pill has been taken. The bag names its gains in a box, only while it is current.
struct PillTaken {
  static constexpr auto kMethod = "use_danyao";
  /// The one-line summary of the gains.
  std::string add_str;
};

/// Items have been sold. The bag shows the silver, only while it is current and only when the reply held a record.
struct ItemsSold {
  static constexpr auto kMethod = "sell";
  /// None when the reply held no record.
  std::optional<DisplayItems> gains;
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
  /// Sells that many fragments of the type `id`.
  void sell_suipian(int id, Amount amount);

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
