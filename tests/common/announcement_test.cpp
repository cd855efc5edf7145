/*
 * Opens the announcement list with picture ids and checks the picture of each banner, the detail
 * that a tap opens, and that an empty list still opens its window.
 */
#include "common/popups/announcement.h"
#include "engine/widgets/widget.h"
#include "support/game.h"

namespace tripod {
namespace {

TEST(Announcement, BannersOpenTheirPictureOnceAndAnIdThatIsNoPlainNameShowsNone) {
  Game game;
  game.enterGame();
  // Used in a path, the last id would lead out of the picture folder, so its banner stays but gets
  // no image.
  game.get<ccAnnouncement>().show({"1", "2", "../1"});
  game.wait(0.5);
  const auto cells = game.findAll("announcement_wnd/img_picture");
  ASSERT_EQ(cells.size(), 3U);
  EXPECT_EQ(cells[1]->image(), "announcement/2.png");
  EXPECT_EQ(cells[2]->image(), "");

  game.tap(*cells[0]);
  EXPECT_EQ(game.find("announcement_detail/img_ann").image(), "announcement/1_1.png");
  // The detail lies over the list, so a second banner cannot be touched.
  EXPECT_FALSE(game.canTap("announcement_wnd/img_picture[2]"));
  game.tap("announcement_detail/btn_close");
  game.tap("announcement_wnd/btn_close");
  EXPECT_FALSE(game.isVisible("announcement_wnd"));

  game.get<ccAnnouncement>().show({});
  game.wait(0.5);
  EXPECT_TRUE(game.isVisible("announcement_wnd"));
  EXPECT_TRUE(game.findAll("announcement_wnd/img_picture").empty());
}

}  // namespace
}  // namespace tripod
