#include "realm/guide.h"

#include <algorithm>

#include "data/gear_rows.h"
#include "data/guide_rows.h"
#include "data/item_rows.h"
#include "data/tables.h"
#include "model/role.h"
#include "model/role_camp.h"
#include "realm/error.h"
#include "realm/world.h"

namespace tripod::realm {
namespace {

/// What each lesson has the player do, in the order of the saved steps that end them.
constexpr bool (*kDeeds[])(const Character&) = {
    [](const Character& me) { return me.role()["map"] >= 1; },
    [](const Character& me) { return me.heros().size() > 1; },
    [](const Character& me) { return me.troops().size() > 1; },
    [](const Character& me) { return me.role()["soldier_times"] > 0; },
    [](const Character& me) { return me.troops().child(1)["soldier_id"] > 0; },
    [](const Character& me) { return me.state("camp")["gw_id"] > 1; },
    [](const Character& me) { return me.troops().child(1)["equip1"] > 0; },
    [](const Character& me) { return me.role()["map"] >= 2; },
};

/// The lesson that recruits, and the offer whose free draw it spots.
constexpr int kRecruitLesson = 2;
constexpr int kRecruitOffer = 2;
/// The lesson that hires soldiers, and what it hires.
constexpr int kHiringLesson = 4;
constexpr int kHiredSoldier = 1;
/// The lesson that gives the lord the soldiers hired.
constexpr int kSoldierLesson = 5;
/// The lesson whose camp task costs orders.
constexpr int kCampLesson = 6;

bool isSaved(const HelpNavRow& step) {
  return step.save > 0;
}

/// The position of the saved step that ends the lesson.
int endOfLesson(const Table<HelpNavRow>& steps, int lesson) {
  for (int position = 1; position <= steps.lastKey(); ++position) {
    if (isSaved(steps[position]) && --lesson == 0) return position;
  }
  return 0;
}

}  // namespace

void passGuideStep(const Character& character, Amount id) {
  const auto& steps = character.world().tables().BasicHelpNav;
  auto step = std::ranges::find(steps, id, &HelpNavRow::id);
  require(step != steps.end(), Error::kNotFound);
  const bool savesAgain = std::any_of(++step, steps.end(), isSaved);
  // A login begins on the home screen, where a step that waits for that screen would wait for ever.
  if (savesAgain && step->command == "main") ++step;
  const Amount next = savesAgain ? step - steps.begin() + 1 : Role::kGuideFinished;
  character.role().set("help_nav_step", std::max(next, character.role()["help_nav_step"]));
}

void passDoneLessons(const Character& character) {
  const auto& steps = character.world().tables().BasicHelpNav;
  const auto* isDone = std::begin(kDeeds);
  for (int position = 1; position <= steps.lastKey() && isDone != std::end(kDeeds); ++position) {
    if (!isSaved(steps[position])) continue;
    if (position >= character.role()["help_nav_step"]) {
      if (!(*isDone)(character)) return;
      passGuideStep(character, steps[position].id);
    }
    ++isDone;
  }
}

bool awaitsCampLesson(const Character& character) {
  return character.role()["help_nav_step"] <= endOfLesson(character.world().tables().BasicHelpNav, kCampLesson);
}

void stockLessons(const Character& character) {
  World& world = character.world();
  const auto& steps = world.tables().BasicHelpNav;
  const Amount step = character.role()["help_nav_step"];
  // A lord who has drawn before the guide came to it meets the lesson with the free draw cooling down.
  const Seconds coolDown = world.config()["twisted_stamp"].toInts().at(kRecruitOffer);
  const bool isCooling = world.now() < character.state("shop")[fmt::format("stamp{}", kRecruitOffer)] + coolDown;
  if (step <= endOfLesson(steps, kRecruitLesson) && isCooling && character.itemAmount(kRecruitToken) == 0) {
    character.add(ObjectType::kItem, kRecruitToken);
  }
  // And one who has spent his silver cannot hire the soldiers.
  const Amount hire = world.tables().BasicSoldier[kHiredSoldier].req_gold;
  if (step <= endOfLesson(steps, kHiringLesson) && character.role()["gold"] < hire) character.role().set("gold", hire);
  // One who has spent the soldiers hired since has none to give himself.
  const Amount hired = world.tables().BasicSoldier[kHiredSoldier].number;
  const Amount reserve = character.soldierAmount(kHiredSoldier);
  if (step > endOfLesson(steps, kHiringLesson) && step <= endOfLesson(steps, kSoldierLesson) && reserve < hired) {
    character.add(ObjectType::kSoldier, kHiredSoldier, hired - reserve);
  }
  // And one who has spent his orders cannot do the camp task.
  if (step <= endOfLesson(steps, kCampLesson) && character.role()["order"] < CampInfo::kOrdersPerTask) {
    character.role().set("order", CampInfo::kOrdersPerTask);
  }
}

}  // namespace tripod::realm
