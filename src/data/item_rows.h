#pragma once

#include "data/object_row.h"
#include "data/reward.h"

namespace tripod {

enum class ItemType { kNone, kHeroFragment, kMaterial, kLockedBox, kPill, kGiftPack, kSkillFragment, kBox };
enum class SaleCategory { kNone, kShop, kVipPack, kSellable, kOneTimeOffer };

struct ItemRow : ObjectRow {
  ItemType type = ItemType::kNone;
  /// By `type` the hero, key or move; by `sell` the VIP level or the offer's position. 0 for none.
  int use_id = 0;
  /// The lord level from which a pack or box opens; 0 for any.
  int req_level = 0;
  /// The contents; its silver is also the unit price of a sellable item.
  Reward effect;
  /// Screens ask `RoleItems::saleCategory`, which knows the special offers too.
  SaleCategory sell = SaleCategory::kNone;
  /// The price is in ingots when `price_stone` is above 0, else in silver.
  Amount price_stone = 0;
  Amount price_gold = 0;
  Amount original_stone = 0;

  void fields(Fields& f);
};

/// The items that the client names itself.
inline constexpr int kFosterPill = 110;
inline constexpr int kInheritPill = 111;
inline constexpr int kGreaterInheritPill = 112;
inline constexpr int kFusionPill = 113;
inline constexpr int kAdvancementPill = 114;
inline constexpr int kLegionCoin = 154;
inline constexpr int kRecruitToken = 155;
inline constexpr int kPremiumRecruitToken = 156;
inline constexpr int kMoonCake = 157;
inline constexpr int kEventStone = 165;
inline constexpr int kHeroOfferCurrency = 175;
inline constexpr int kIncenseItem = 176;

}  // namespace tripod
