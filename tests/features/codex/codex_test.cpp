/*
 * Opens the codex and compares its pages with the game's own tables, so that the expected counts
 * and names follow the data. listedHeroes() rebuilds the order the window should show, and the
 * tests index into it by page. The second test goes through the other tabs and ends on the mounts,
 * whose card it opens.
 */
#include "data/hero_rows.h"
#include "data/tables.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "model/player.h"
#include "model/role_issue.h"
#include "support/game.h"

namespace tripod {
namespace {

class Codex : public testing::Test {
 protected:
  Codex() { game.enterGame(); }

  /// The heroes that the codex lists, by their place in it.
  std::vector<const HeroRow*> listedHeroes() const {
    // Rows whose index is not positive are left out. The stable sort keeps the table's order among
    // equal indexes, and the pointers refer to rows owned by the game's tables.
    std::vector<const HeroRow*> rows;
    for (const HeroRow& row : game.tables().BasicHeros.rows) {
      if (row.index > 0) rows.push_back(&row);
    }
    std::ranges::stable_sort(rows, {}, &HeroRow::index);
    return rows;
  }

  Game game;
};

TEST_F(Codex, PagesByNineStopAtBothEndsAndGreyWhatWasNeverOwned) {
  const auto heroes = listedHeroes();
  ASSERT_GT(heroes.size(), 9U);
  // Division rounded up: 18 heroes give 26 / 9 = 2 pages, 19 give 27 / 9 = 3.
  const int pages = static_cast<int>((heroes.size() + 8) / 9);
  // Flags are set by hero id, not by place in the codex. Only the first listed hero is owned, so
  // the second cell must be grey.
  FlagString owned;
  owned.set(heroes[0]->id);
  game.player().issue.info.hero = owned;
  game.open("issue");

  EXPECT_EQ(game.text("lbl_pages"), fmt::format("1/{}", pages));
  game.tap("btn_prev");
  EXPECT_EQ(game.text("lbl_pages"), fmt::format("1/{}", pages));
  const auto cells = game.findAll("sv_items/img_bg");
  ASSERT_EQ(cells.size(), 9U);
  EXPECT_FALSE(cells[0]->find("img_picture").isGrey());
  EXPECT_TRUE(cells[1]->find("img_picture").isGrey());
  EXPECT_EQ(game.text("sv_items/lbl_name"), heroes[0]->name);

  // Taps once more than there are pages to turn, so the last tap must be ignored.
  for (int page = 2; page <= pages + 1; ++page) game.tap("btn_next");
  EXPECT_EQ(game.text("lbl_pages"), fmt::format("{0}/{0}", pages));
  // The last page holds the remainder: 20 heroes on 3 pages leave 20 - 18 = 2 cells.
  EXPECT_EQ(game.findAll("sv_items/img_bg").size(), heroes.size() - (pages - 1) * 9U);

  // Grey or not, a hero opens its view-only card, touched anywhere in its cell.
  game.tap("sv_items/lbl_name");
  EXPECT_TRUE(game.isVisible("btn_close"));
  EXPECT_EQ(game.text("lbl_name"), heroes[(pages - 1) * 9]->name);
}

TEST_F(Codex, EachTabListsItsTableAndAMountShowsItsCardWithoutActions) {
  game.open("issue");
  for (const char* tab : {"btn_page2", "btn_page3", "btn_page4"}) {
    game.tap(tab);
    EXPECT_EQ(game.text("lbl_pages").substr(0, 2), "1/") << tab;
    EXPECT_FALSE(game.find(tab).isEnabled()) << tab;
    EXPECT_EQ(dynamic_cast<const Label&>(game.find(std::string(tab) + "/caption")).style().color, (Color{106, 38, 54}))
        << tab;
  }
  // The loop leaves its last tab open, and that is the one with the mounts; another order of tabs
  // would open a different card here.
  game.tap("sv_items/img_bg");
  game.until("horse_info");
  game.wait(0.3);
  for (const char* action : {"btn_change", "btn_feed", "btn_train"}) EXPECT_FALSE(game.canTap(action)) << action;
}

}  // namespace
}  // namespace tripod
