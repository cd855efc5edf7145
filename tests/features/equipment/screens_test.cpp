#include <fmt/core.h>

#include "common/display/requirement_label.h"
#include "common/popups/equipment_info.h"
#include "data/hero_rows.h"
#include "engine/widgets/label.h"
#include "features/equipment/equipment_select_window.h"
#include "model/role_heros.h"
#include "model/role_items.h"
#include "model/role_troops.h"
#include "proxy/equip_proxy.h"
#include "shell/params/equipment_params.h"
#include "shell/params/lineup_params.h"
#include "support/armoury.h"
#include "support/popups.h"

namespace tripod {
namespace {

using testing::ElementsAre;

std::vector<std::string> listedNames(const Game& game) {
  std::vector<std::string> names;
  for (const Widget* label : game.findAll("sv_items/lbl_name")) names.push_back(label->text());
  return names;
}

Color colorOf(const Game& game, std::string_view label) {
  return dynamic_cast<Label&>(game.find(label)).style().color;
}

TEST(EquipmentList, FiltersByTypeAndKeepsItsTabOnlyWhileItIsKept) {
  Game game;
  enterWithPieces(game, {kBronzeSword, kPlainRobe, kHalberd, kDamagedGlaive});
  game.player().equip.ofType(kHalberd).front()->data.level = game.player().level();
  game.open("equipment_list");
  EXPECT_THAT(listedNames(game), ElementsAre("方天画戟", "残破的偃月刀", "青铜剑", "粗布衣"));
  EXPECT_FALSE(game.canTap("btn_enchant[1]"));
  EXPECT_EQ(game.findAll("btn_repair").size(), 1U);

  game.tap("btn_page3");
  EXPECT_TRUE(game.isVisible("pnl_empty/lbl_desc"));

  game.tap("btn_page2");
  game.tap("img_item_bg");
  EXPECT_FALSE(game.canTap("btn_change"));
  game.tap("popup/btn_enchant");
  game.tap("btn_close");
  EXPECT_THAT(listedNames(game), ElementsAre("粗布衣"));

  game.tap("btn_enchant");
  game.tap("btn_close");
  EXPECT_EQ(listedNames(game).size(), 4U);
}

TEST(EquipmentInfoPopup, APreviewHasNoActions) {
  Game game;
  game.enterGame();
  game.get<ccEquipmentInfo>().show(
      {.equipment = std::make_shared<cEquip>(game.player(), EquipData{0, kBronzeSword, 7})});
  game.wait(0.3);
  EXPECT_EQ(game.text("popup/lbl_level"), "Lv.7");
  EXPECT_EQ(game.text("lbl_attr2_0"), " ");
  EXPECT_FALSE(game.isVisible("btn_change") || game.isVisible("btn_enchant"));
}

TEST(EquipmentEnchant, TheBatchShrinksTowardsTheLordsLevel) {
  Game game;
  const int id = enterWithPieces(game, {kTrident}).front();
  game.realm().editCharacter([&](const realm::Character& me) { me.equips().get(id).set("level", 47); });
  game.relogin();
  game.open("equipment_enchant", EnchantParams{.id = id});
  EXPECT_EQ(game.text("Label_1591_0_1_0"), "强化10次");
  game.tap("Label_1591_0_1_0");
  game.tap("cb_2");
  game.tap("btn_ok");
  EXPECT_EQ(game.text("pnl_backdrop/lbl_level"), "57/60");
  EXPECT_EQ(game.text("Label_1591_0_1_0"), "强化3次");

  const auto& curve = game.tables().BasicExp;
  const double cost = (curve[57].cost + curve[58].cost + curve[59].cost) * game.tables().BasicEquip[kTrident].base_cost;
  EXPECT_EQ(std::stod(game.text("lbl_sliver")), cost);
  const std::string promised = game.text("lbl_attr1_0");
  const Amount silver = game.player().role.gold;
  game.tap("btn_ok");
  EXPECT_EQ(game.text("lbl_attr1"), promised);
  EXPECT_EQ(silver - game.player().role.gold, cost);

  EXPECT_FALSE(game.isVisible("cb_2"));
  game.tap("btn_ok");
  EXPECT_EQ(game.network().lastBody("equip.enchant")["times"].toInt(), 1);
  EXPECT_EQ(game.closeMessage(), "主公，您的等级不足！");
}

// A one-key enhancement or a repair that the player sent elsewhere may come back while this screen is shown.
TEST(EquipmentEnchant, RedrawsThePieceThatOtherRepliesHaveChanged) {
  Game game;
  const std::vector<int> ids = enterWithPieces(game, {kTrident, kDamagedGlaive});
  game.open("equipment_enchant", EnchantParams{.id = ids[0]});
  EXPECT_EQ(game.text("pnl_backdrop/lbl_level"), "1/60");
  game.network().answer("equip.one_enchant",
                        {{"list", Json::list({{{"id", ids[0]}, {"equip_id", kTrident}, {"level", 9}, {"exp", 0}},
                                              {{"id", ids[1]}, {"equip_id", kDamagedGlaive}, {"level", 1}}})}});
  game.get<EquipProxy>().one_enchant();
  game.wait(0.3);
  EXPECT_EQ(game.text("pnl_backdrop/lbl_level"), "9/60");

  game.open("equipment_enchant", EnchantParams{.id = ids[1]});
  game.network().answer("equip.repair", {{"id", ids[1]}, {"equip_id", kDragonGlaive}});
  game.get<EquipProxy>().repair(ids[1]);
  game.wait(0.3);
  EXPECT_EQ(game.text("pnl_backdrop/lbl_name"), game.tables().BasicEquip[kDragonGlaive].name);
}

TEST(EquipmentRepairPopup, MarksWhatIsShort) {
  Game game;
  enterWithPieces(game, {kDamagedGlaive});
  const EquipRow& type = game.tables().BasicEquip[kDamagedGlaive];
  const ItemNeed& need = type.req_item.front();
  game.open("equipment_list");
  for (const Amount missing : {0, 1}) {
    game.player().role.honour = type.req_honour - missing;
    game.player().items.getItemById(need.id)->data.amount = need.amount - missing;
    game.tap("btn_repair");
    EXPECT_EQ(colorOf(game, "lbl_honour"), missing ? kShortColor : kMetColor);
    EXPECT_EQ(game.text("pnl_item_1/lbl_amount"), fmt::format("{}/{}", need.amount - missing, need.amount));
    EXPECT_EQ(colorOf(game, "pnl_item_1/lbl_amount"), missing ? kShortColor : kWhite);
    game.tap("btn_close_1");
  }
}

TEST(EquipmentPicker, SaleTicksStayWithTheirPiecesAndPreciousOnesAreConfirmed) {
  Game game;
  const auto ids = enterWithPieces(game, {kBronzeSword, kTrident, kHalberd, kDragonGlaive});
  game.player().troops.at(1)->data.equip1 = ids[3];
  game.open("equipment_select", EquipmentSaleParams{});
  EXPECT_THAT(listedNames(game), ElementsAre("方天画戟", "三尖两刃刀", "青铜剑"));

  const std::string value = game.text("sv_items/lbl_gold[3]");
  game.tap("cb_selected[3]");
  game.tap("btn_sort");
  game.tap("btn_ok");
  EXPECT_EQ(game.network().lastBody("equip.sell")["equip_id_str"].toText(), fmt::format("{} ", ids[0]));
  EXPECT_EQ(game.closeMessage(), "出售成功，获得银两：" + value);
  EXPECT_THAT(listedNames(game), ElementsAre("三尖两刃刀", "方天画戟"));

  game.tap("cb_selected[1]");
  game.tap("cb_selected[2]");
  game.tap("btn_ok");
  EXPECT_EQ(game.closeMessage(), "出售装备中含有A级或以上的装备，是否继续出售");
  EXPECT_EQ(game.network().count("equip.sell"), 1);
  game.tap("btn_ok");
  game.tap("messagebox/btn_ok");
  awaitMessage(game);
  EXPECT_TRUE(game.isVisible("pnl_empty/lbl_desc"));
}

TEST(EquipmentPicker, APieceThatCompletesABondLeadsInBothDirections) {
  constexpr int kGuanYu = 46;
  Game game;
  const auto ids = enterWithPieces(game, {kBronzeSword, kDragonGlaive, kHalberd, kPlainRobe});
  game.player().troops.at(2)->hero()->data.hero_id = kGuanYu;
  game.player().equip.find(ids[2])->data.level = 50;
  game.player().troops.at(1)->data.equip1 = ids[2];
  game.open("equipment_select", ChangeParams{.index = 2, .slot = 1});
  EXPECT_THAT(listedNames(game), ElementsAre("青龙偃月刀", "方天画戟", "青铜剑"));
  EXPECT_EQ(game.findAll("img_yuan").size(), 1U);
  EXPECT_EQ(game.text("lbl_equipt"), "装备于" + game.player().troops.at(1)->hero()->name());
  game.tap("btn_sort");
  EXPECT_THAT(listedNames(game), ElementsAre("青龙偃月刀", "青铜剑", "方天画戟"));

  for (const char* control : {"cb_selected[1]", "cb_selected[2]", "cb_selected[2]", "btn_ok"}) game.tap(control);
  EXPECT_EQ(game.network().count("troops.equip"), 0);
  for (const char* control : {"cb_selected[1]", "cb_selected[3]", "btn_ok"}) game.tap(control);
  EXPECT_EQ(game.network().lastBody("troops.equip")["id"].toInt(), ids[2]);
  EXPECT_EQ(game.network().lastBody("troops.equip")["sort"].toInt(), 2);
}

}  // namespace
}  // namespace tripod
