#include "engine/widgets/table_view.h"
#include "shell/params/hero_params.h"
#include "support/lineup.h"

namespace tripod {
namespace {

using Method = HeroSelectParams::Method;

TEST(HeroPicker, AnExchangeKeepsTheTroopSelected) {
  Game game;
  game.enterGame("hero_info");
  game.tap("pnl_head_2");
  game.tap("btn_change");
  EXPECT_GE(std::stoi(game.text("pnl_item/lbl_power")), std::stoi(game.text("pnl_item[2]/lbl_power")));

  game.tap("ImageView_1531");
  EXPECT_FALSE(game.isVisible("btn_foster"));
  game.tap("popup/btn_close");

  const std::string name = game.text("pnl_item[2]/lbl_name");
  game.tap("cb_selected");
  game.tap("cb_selected[2]");
  game.tap("btn_ok");
  EXPECT_EQ(game.text("lbl_name"), name);
  EXPECT_TRUE(game.isVisible("pnl_head_2/img_selected"));
}

TEST(HeroPicker, EachPurposeHasItsCandidatesAndItsRequest) {
  struct Case {
    HeroSelectParams params;
    int rows;
    const char* command;
    int firstId;
  };
  Game game(Lord::kNewcomer);
  game.enterGame();
  game.player().heros.getPlayer()->data.level = 10;
  for (const int level : {3, 5, 8, 10}) game.player().heros.add({.id = 50 + level, .hero_id = 5, .level = level});

  for (const Case& each : {Case{{.method = Method::kTrain, .index = 2, .list = {58}}, 2, "hero.train", 55},
                           Case{{.method = Method::kFujiangAdd, .index = 2}, 4, "camp.add_fujiang", 60},
                           Case{{.method = Method::kFujiangChange, .index = 2}, 4, "camp.change_fujiang", 60},
                           Case{{.method = Method::kInherit, .level = 8}, 1}}) {
    game.open("hero_select", each.params);
    EXPECT_EQ(dynamic_cast<TableView&>(game.find("sv_items")).rowCount(), each.rows);
    if (!each.command) continue;
    game.network().answer(each.command, Json::list());
    game.tap("cb_selected");
    game.tap("btn_ok");
    EXPECT_EQ(game.network().lastBody(each.command)["id"].toInt(), each.firstId);
    EXPECT_EQ(game.network().lastBody(each.command)["index"].toInt(), 2);
  }
}

}  // namespace
}  // namespace tripod
