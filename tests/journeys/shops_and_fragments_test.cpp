/*
 * Takes a veteran through the shops and rankings of the event pages, and through selling, robbing
 * and composing move fragments. Most amounts are read before an action and compared after it, so
 * those checks do not depend on what the account owns at the start. The fragment journey first
 * edits the realm's character so that one fragment is missing and the provisions are gone, which
 * brings up the refill popup and makes robbing necessary before composing.
 */
#include "common/pages/event_pages.h"
#include "data/skill_rows.h"
#include "journeys/journey.h"
#include "model/calendar.h"
#include "model/role_items.h"
#include "model/role_skills.h"
#include "model/skill_books.h"
#include "shell/params/battle_params.h"
#include "support/popups.h"
#include "support/replays.h"
#include "support/tabs.h"

namespace tripod {
namespace {

// A rob may fail to bring the fragment, so the journey tries again, but gives up after this many.
constexpr int kMostRobs = 8;
constexpr std::size_t kFragmentsPlace = 8;

// Knows the selected tab by its background picture, whose name ends in _2.png, and reads the label
// through their shared parent. With no such picture the text is empty and matches no caption.
std::string selectedCaption(Game& game) {
  for (const Widget* background : game.findAll("ScrollView_botton/img_bg")) {
    if (background->image().ends_with("_2.png")) return background->parent()->find("lbl_tab").text();
  }
  return "";
}

JOURNEY(AVeteranShopsInTheEventsAndLooksAtTheRankings, Lord::kVeteran) {
  game.login();
  game.tap("btn_time_limit");
  tapTab(game, "黑市");
  game.tap("pnl_item1/btn_ok");
  closeRewards(game);
  game.wait(1.5);
  EXPECT_FALSE(game.find("pnl_item1/btn_ok").isEnabled());

  tapTab(game, "群英会");
  game.tap("btn_refresh");
  game.wait(1);
  game.tap("pnl_item2/btn_ok");
  closeRewards(game);
  EXPECT_FALSE(game.find("pnl_item2/btn_ok").isEnabled());

  tapTab(game, "仙石兑换");
  const Amount stones = game.player().items.getItemAmountById(kEventStone);
  game.tap("btn_get");
  closeRewards(game);
  EXPECT_EQ(game.player().items.getItemAmountById(kEventStone), stones - 5);

  tapTab(game, "战力排名");
  EXPECT_FALSE(game.text("lbl_ladder").empty());
  tapTab(game, "冲级排名");
  game.tap("btn_ladder");
  game.until("activity");
  tapTab(game, "等级排行");
  EXPECT_TRUE(game.text("pnl_standing/lbl_ladder").starts_with("当前排名："));
  tapTab(game, "战力排行");
  EXPECT_EQ(game.text("sv_items/lbl_ladder"), "1位");
}

/// Leaves the first book one fragment short and the lord without provisions; returns the book's name and the fragment.
std::pair<std::string, int> oneFragmentShort(Game& game) {
  const SkillRow& book = *skillBooks(game.player()).front().info;
  const int missing = book.group.at(1);
  game.realm().editCharacter([&](const realm::Character& me) {
    // Every fragment of the book is held at least once after this loop, so that the one set to
    // zero below is all that keeps the book from being composed.
    for (const int fragment : book.group) {
      if (me.itemAmount(fragment) == 0) me.add(ObjectType::kItem, fragment, 1);
    }
    me.items().child(missing).set("amount", 0);
    me.role().set({{"hay", 0}, {"hay_stamp", game.realm().now()}});
  });
  std::pair<std::string, int> shortOf{book.name, missing};
  // The tables go with the client that the login replaces.
  game.relogin();
  return shortOf;
}

JOURNEY(AVeteranSellsRobsAndComposesMoveFragments, Lord::kVeteran) {
  game.login();
  const auto [name, missing] = oneFragmentShort(game);
  game.tap("bottom/btn_4");
  tapTab(game, "招式残页");

  const Amount silver = game.player().role.gold;
  game.tap("sv_items/lbl_name[2]");
  awaitPopup(game, "piece_info");
  game.tap("piece_info/btn_sell");
  awaitPopup(game, "messagebox");
  game.tap("messagebox/btn_ok");
  EXPECT_TRUE(awaitMessage(game).starts_with("出售成功，获得银两"));
  EXPECT_GT(game.player().role.gold, silver);

  EXPECT_EQ(game.text("sv_items/lbl_name"), name);
  game.tap("sv_items/btn_rob");
  game.until("piece_rob");
  game.tap("btn_rob");
  awaitPopup(game, "recover_ap");
  game.tap("recover_ap/btn_recover");
  game.wait(1);
  // The first round is already on the rob window, where the refill popup came up; after a battle
  // the journey is back on the fragments page and has to open the window again.
  for (int rob = 0; rob < kMostRobs && game.player().items.getItemAmountById(missing) == 0; ++rob) {
    if (game.window() != "piece_rob") {
      game.tap("sv_items/btn_rob");
      game.until("piece_rob");
    }
    game.tap("btn_rob");
    game.until(kBattleWindow);
    skipReplay(game);
    game.tap("pnl_result/btn_close");
    game.until("activity");
    game.until("sv_items/btn_rob");
    EXPECT_EQ(selectedCaption(game), "招式残页");
  }
  // Ends the journey on failure, since the same btn_rob composes the move below only when no
  // fragment is lacking.
  ASSERT_EQ(game.player().items.getItemAmountById(missing), 1);

  const std::size_t moves = game.player().skills.data.size();
  game.tap("sv_items/btn_rob");
  closeRewards(game);
  EXPECT_EQ(game.player().skills.data.size(), moves + 1);

  // The competition hub names the fragments page by its place, which it has once every earlier hall page is listed.
  game.tap("bottom/btn_5");
  game.tap("contend/pnl_3");
  game.until("activity");
  game.wait(1);
  if (game.get<EventPages>().listed(EventHost::kHall).size() >= kFragmentsPlace) {
    EXPECT_EQ(selectedCaption(game), "招式残页");
  }
}

}  // namespace
}  // namespace tripod
