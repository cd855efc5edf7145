/*
 * Draws one mount's talents in a popup and sends the requests to activate, re-roll and convert
 * them. `show` wires the buttons and ends in `update`, which stores the mount in `mount_`; the
 * button handlers read it at the tap, so they act on the mount drawn last. Requests change nothing
 * here by themselves: the popup changes when `update` is called with a mount.
 */
#include "features/stable/horse_talent.h"

#include "common/display/info_card.h"
#include "common/display/mount_card.h"
#include "model/config.h"
#include "model/formatters.h"
#include "model/horse.h"
#include "model/role.h"
#include "proxy/horse_proxy.h"

namespace tripod {
namespace {

/// The boxes beside talents 2 to 4.
const std::vector<std::string> kSlotBoxes = {"cb_1_0", "cb_1_0_0", "cb_1_0_1"};
// The row that the first entry of `kSlotBoxes` belongs to, so row 3 uses index 1.
constexpr int kFirstLearned = 2;

}  // namespace

void ccHorseTalent::show(const std::shared_ptr<cHorse>& mount) {
  if (!mount || !open()) return;
  const Config& config = player().config;
  ui().setText("lbl_change_stone", config.horse_reset_attribute);
  ui().setText("lbl_gold", config.horse_genius_reset_stone);
  // No box is chosen at the opening, so a re-roll needs a choice first.
  slots_.attach(ui(), kSlotBoxes, {}, CheckBoxGroup::kNone);
  ui().onTap("btn_reset_free", [this] { reroll(false); });
  ui().onTap("btn_reset_gold", [this] { reroll(true); });
  ui().onTap("btn_activate", [this] { get<HorseProxy>().open(mount_->id()); });
  ui().onTap("btn_change", [this] { askConversion(); });
  update(mount);
}

void ccHorseTalent::update(const std::shared_ptr<cHorse>& mount) {
  if (!mount || !display()) return;
  mount_ = mount;
  const HorseRow& type = mount->info();
  const Config& config = player().config;
  // Also off for a type that the table lacks, which would turn the mount into nothing.
  find("btn_change").setEnabled(tables().BasicHorse.find(type.change_id) != nullptr);
  ui().setText("lbl_name_0", type.name);
  ui().setText("lbl_level_0", levelText(mount->level()));
  // What is left of the allowance: 10 allowed and 3 used show 7.
  ui().setText("lbl_times", config.horse_genius_reset_max - player().role.horse_genius_reset);
  showTalentRows(ui(), *mount);
  const int talents = static_cast<int>(mount->getTalentTextList().size());
  bool activationPlaced = false;
  // With 2 talents and a `genius_max` of 4, row 2 gets its box, rows 3 and 4 get the activation
  // price, and the button moves beside row 3. The three boxes limit `kTalentRows` to 4.
  for (int row = kFirstLearned; row <= kTalentRows; ++row) {
    ui().setVisible(kSlotBoxes[row - kFirstLearned], row <= talents);
    if (row <= talents || row > type.genius_max) continue;
    const std::string label = "lbl_talent_" + std::to_string(row);
    ui().setText(label, std::to_string(config.horse_genius_open) + "元宝激活");
    if (!activationPlaced) {
      Widget& button = find("btn_activate");
      // Only the height changes; the button stays in its column.
      button.setPosition({button.position().x, find(label).position().y});
      activationPlaced = true;
    }
  }
  // Stays false when the type allows no talent beyond those the mount has, which hides the button.
  ui().setVisible("btn_activate", activationPlaced);
  showFirstAttribute(ui(), *mount, mount->level(), "lbl_attr1_name", "lbl_attr1");
  ui().setText("lbl_talent", mount->getTalentStr());
  showTypeCard(ui(), type, "ImageView_1578_0_0");
}

void ccHorseTalent::reroll(bool withIngots) {
  // Without a chosen box no request goes out.
  if (slots_.selected() == CheckBoxGroup::kNone) return tell("只有选择已激活的天赋才可洗练！");
  get<HorseProxy>().resetGenius(mount_->id(), slots_.selected() + 1, withIngots);
}

void ccHorseTalent::askConversion() {
  const HorseRow& type = mount_->info();
  // A temporary mount of the new type at the present level, so that both attributes in the
  // question are compared at the same level. The player's mount is untouched until the request is
  // confirmed.
  const cHorse converted(player(), {.horse_id = type.change_id, .level = mount_->level()});
  const AttributeEntry now = mount_->getAttributeList(mount_->level()).at(1);
  const AttributeEntry then = converted.getAttributeList(mount_->level()).at(1);
  confirm("转化坐骑基本属性：  " + now.name + now.val_str + "  转化为  " + then.name + then.val_str + "\n需要消耗" +
              std::to_string(player().config.horse_reset_attribute) + "元宝，是否改变？",
          [this] { get<HorseProxy>().reset_attribute(mount_->id()); });
}

}  // namespace tripod
