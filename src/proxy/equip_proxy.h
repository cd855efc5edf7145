#pragma once

#include <memory>
#include <vector>

#include "proxy/proxy.h"

namespace tripod {

struct EquipEnchanted {
  static constexpr auto kMethod = "enchant";
  /// Null when the reply names no owned piece.
  std::shared_ptr<cEquip> piece;
};

/// All worn pieces have been enhanced, and the container may hold new objects.
struct EquipAllEnchanted {
  static constexpr auto kMethod = "one_enchant";
};

struct EquipSold {
  static constexpr auto kMethod = "sell";
};

struct EquipRepaired {
  static constexpr auto kMethod = "repair";
  /// Null when the reply names no owned piece.
  std::shared_ptr<cEquip> piece;
};

struct HorseFed {
  static constexpr auto kMethod = "feed";
  /// Null when the reply names no owned mount.
  std::shared_ptr<cHorse> mount;
};

/// The requests about equipment. Pieces are named by their instance ids.
class EquipProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("equip.getList"); }

  /// Raises the piece by `times` levels.
  void enchant(int id, int times);
  /// Enhances every worn piece, and tells the outcome in a box, wherever the player is by then.
  void one_enchant();
  /// Sells the pieces, and hands on the silver that they brought.
  void sell(const std::vector<int>& pieces, std::function<void(Amount inc_gold)> sold);
  void repair(int id);
  void feed(int mountId, const std::vector<int>& pieces);

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
  void onEnchantCompleteHandler(const Reply& reply, int times);
  void onOneEnchantCompleteHandler(const Reply& reply);
  void onSellCompleteHandler(const Reply& reply, const std::function<void(Amount)>& sold);
  void onRepairCompleteHandler(const Reply& reply);
  void onFeedCompleteHandler(const Reply& reply);
};

}  // namespace tripod
