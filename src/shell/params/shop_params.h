#pragma once

#include <array>

#include "data/units.h"

namespace tripod {

enum class ShopTab { kRecruit, kItems, kPacks };

/// The recruitment offers are numbered 1 to 3.
inline constexpr int kRecruitOffers = 3;

/// The state of the free draws.
struct FreeDraws {
  /// When each offer's last free draw was made.
  std::array<Seconds, kRecruitOffers> stamps{};
  /// Free draws of the first offer made today.
  int times1 = 0;
};

/// Opens "shop_list", with what `ShopProxy::getInfo` has fetched.
struct ShopParams {
  FreeDraws data;
  ShopTab catalog = ShopTab::kRecruit;
};

}  // namespace tripod
