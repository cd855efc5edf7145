/*
 * Shows one owned piece with the attributes and the cost of its next enhancement, and requests
 * that enhancement on OK. The screen keeps only the piece's id, and `subject` looks the piece up
 * anew for each redraw and each request. Preview and request both take their number of levels from
 * `chosenLevels`, so what is asked for matches what was priced.
 */
#include "features/equipment/equipment_enchant_window.h"

#include <algorithm>

#include "common/display/info_card.h"
#include "engine/actions.h"
#include "features/equipment/pieces.h"
#include "model/equip_prices.h"
#include "model/formatters.h"
#include "model/role_equip.h"
#include "proxy/equip_proxy.h"

namespace tripod {
namespace {

constexpr int kOneLevelOption = 1;
constexpr double kFlashSeconds = 0.6;
constexpr double kFlashScale = 1.8;

}  // namespace

void EquipmentEnchantWindow::create(const WindowParams&) {
  choice_.attach(ui(), {"cb_1", "cb_2"}, [this](int) { update(); });
  ui().onTap("btn_ok", [this] { enchant(); });
  ui().onTap("btn_close", [this] { windows().replaceWindow(params_.parent, UpdateParams{}); });
  showBars();
  // Sent from other screens, these may come back while this one shows the piece that they changed; without a redraw it
  // would show the old level, cost and type while OK enhances the changed piece.
  listen<EquipAllEnchanted>([this] { update(); });
  listen<EquipRepaired>([this] { update(); });
  listen<EquipEnchanted>([this](const EquipEnchanted& enchanted) {
    if (!enchanted.piece) return;
    // The id has to change before the redraw, because `update` finds its piece by it.
    params_.id = enchanted.piece->id();
    update();
    flash();
  });
}

void EquipmentEnchantWindow::onEnter(const WindowParams& params) {
  params_ = params.get<EnchantParams>();
  update();
}

std::shared_ptr<cEquip> EquipmentEnchantWindow::subject() const {
  return player().equip.getEquipById(params_.id);
}

int EquipmentEnchantWindow::batchCount(const cEquip& piece) const {
  // The piece's distance to the player's level, within the batch limit: levels 30 and 27 give 3. A
  // piece that has caught up still gives 1, so neither preview nor request works with zero levels.
  return std::clamp(player().level() - piece.level(), 1, kLargestEnchantBatch);
}

int EquipmentEnchantWindow::chosenLevels(const cEquip& piece) const {
  return choice_.selected() == kOneLevelOption ? 1 : batchCount(piece);
}

void EquipmentEnchantWindow::update() {
  const auto piece = subject();
  // With no piece to show, the widgets keep what they last displayed.
  if (!piece) return;
  showTypeCard(ui(), piece->info(), "ImageView_1578");
  ui().setText("lbl_level", ratioText(piece->level(), player().level()));
  const int batch = batchCount(*piece);
  // A batch of one would only repeat the single-level choice. If this box is still selected when
  // it is hidden, `chosenLevels` gives 1 all the same.
  ui().setVisible("cb_2", batch > 1);
  ui().setText("Label_1591_0_1_0", "强化" + std::to_string(batch) + "次");
  showPreview(*piece);
}

void EquipmentEnchantWindow::showPreview(const cEquip& piece) {
  const int levels = chosenLevels(piece);
  showAttributeChange(ui(), "lbl_attr1_0_0", piece.getAttributeList(piece.level()),
                      piece.getAttributeList(piece.level() + levels));
  ui().setText("lbl_sliver", enchantCost(tables(), piece.info(), piece.level(), levels));
}

void EquipmentEnchantWindow::flash() {
  auto& sparks = find("img_sparks");
  // A second answer may come within the 0.6 seconds of the last flash, so its actions are stopped
  // and the sparks reset before growth and fading start again side by side.
  sparks.stopAllActions();
  sparks.setOpacity(Node::kOpaque);
  sparks.setScale(1);
  sparks.runAction(act::scaleTo(kFlashSeconds, kFlashScale));
  sparks.runAction(act::fadeTo(kFlashSeconds, 0));
}

void EquipmentEnchantWindow::enchant() {
  if (const auto piece = subject()) get<EquipProxy>().enchant(piece->id(), chosenLevels(*piece));
}

}  // namespace tripod
