/*
 * Plays the camp's tasks, each solved in the way its type asks for and paid out in camp_get. Five
 * in a row must differ in type, and a sixth ends with a wild mount to catch. The mount and the
 * honour must outlast another login.
 */
#include "data/camp_rows.h"
#include "data/tables.h"
#include "journeys/journey.h"
#include "model/role_camp.h"
#include "model/role_horse.h"
#include "support/popups.h"

namespace tripod {
namespace {

void watchFight(Game& game) {
  game.until("the result", [&] { return game.canTap("pnl_result/btn_close"); });
  game.tap("pnl_result/btn_close");
}

// Stops once the advice is gone. If ten swings do not help, the wait for camp_get in doPresentTask
// is what notices.
void shakeByDragging(Game& game) {
  game.until("lbl_advice");
  for (int swing = 0; swing < 10 && game.isVisible("lbl_advice"); ++swing) game.drag({200, 500}, {440, 500});
}

void slash(Game& game) {
  game.until("img_head");
  for (int stroke = 0; stroke < 10 && game.isVisible("bar_hp"); ++stroke) game.drag({140, 720}, {520, 360});
}

void answer(Game& game, const CampTaskRow& quiz) {
  // The box follows from the id and lies between 1 and 3: id 7 gives 7 % 3 + 1, so cb_selected_2.
  game.tap("cb_selected_" + std::to_string(quiz.id % 3 + 1));
  game.tap("camp_question/btn_ok");
}

// Leaves camp_get open for the caller to close. The row comes from the tables, so it still tells
// the type when the camp has moved on.
CampTaskType doPresentTask(Game& game) {
  const CampTaskRow& task = game.tables().BasicCampTask[game.player().camp.info.gw_id];
  game.tap("img_people");
  game.tap("btn_agree");
  switch (task.type) {
    case CampTaskType::kShake: shakeByDragging(game); break;
    case CampTaskType::kSlash: slash(game); break;
    case CampTaskType::kQuiz: answer(game, task); break;
    // A type without a case of its own is played as a fight.
    default: watchFight(game);
  }
  game.until("camp_get");
  game.wait(0.5);
  return task.type;
}

JOURNEY(AVeteranDoesEveryKindOfCampTaskAndCatchesAWildMount, Lord::kVeteran) {
  game.login();
  game.tap("btn_camp");
  game.until("camp");

  std::set<CampTaskType> done;
  for (int task = 0; task < 5; ++task) {
    done.insert(doPresentTask(game));
    game.tap("camp_get/btn_ok");
  }
  // The set drops repeats: a type met twice would leave 4.
  EXPECT_EQ(done.size(), 5U);
  EXPECT_EQ(game.text("pnl_detail/lbl_exp"), "1050/1500");

  const auto mounts = game.player().horse.data.size();
  doPresentTask(game);
  game.tap("camp_horse_catch/btn_stone");
  EXPECT_EQ(awaitMessage(game), "捕捉成功！");
  game.tap("camp_get/btn_ok");

  const Amount honour = game.player().role.honour;
  game.relogin("camp");
  EXPECT_EQ(game.player().horse.data.size(), mounts + 1);
  EXPECT_EQ(game.player().role.honour, honour);
  EXPECT_FALSE(game.isVisible("camp_horse_catch"));
}

}  // namespace
}  // namespace tripod
