#pragma once

#include "common/controls/picker.h"
#include "features/equipment/pieces.h"

namespace tripod {

/// Opens the equipment picker for a sale.
struct EquipmentSaleParams {
  int catalog = kAllTypes;
};

/// Picks a piece for a troop (`ChangeParams`), or any number of unworn pieces to sell (`EquipmentSaleParams`).
class EquipmentSelectWindow final : public Picker<cEquip> {
 public:
  static constexpr auto kName = kEquipmentSelectWindow;
  explicit EquipmentSelectWindow(Client& client)
      : Picker(client, kName, "brisko/equipment_select_ui.json", "equipment_click") {}

 private:
  void onEnter(const WindowParams& params) override;
  void create(const WindowParams& params) override;
  PickerRank rank(const cEquip& piece) const override;
  void fillRow(Widget& row, const Pointer& piece) override;
  void onOk(const List& pieces) override;
  void onClose() override;

  void offerPieces(bool keepOrder);
  void sell(const List& pieces);

  bool selling_ = false;
  int catalog_ = kAllTypes;
  int troop_ = 1;
};

}  // namespace tripod
