/*
 * Lists a character's moves and raises a move, or a hero's innate move, by feeding it others. An
 * upgrade gathers the experience of the consumed moves into the target's total and reads the new
 * level from the curve for the target's grade.
 */
#include "data/hero_rows.h"
#include "data/skill_rows.h"
#include "model/exp_curve.h"
#include "realm/commands.h"

namespace tripod::realm {
namespace {

void getList(Call& call) {
  call.replyWhole(call.me().skills().wireList());
}

const SkillRow& typeOf(const Call& call, Amount typeId) {
  return found(call.tables().BasicSkills.find(static_cast<int>(typeId)));
}

/// Feeds the moves to a move, or with `id` 0 to the innate move of `hero_id`.
void upgrade(Call& call) {
  const int id = call.number("id");
  const std::vector<int> fed = call.ids("skill_id_str");
  // The two kinds of target keep level and experience under different names, so the record and
  // both field names must be chosen by the same test on id.
  const Record target = id > 0 ? call.me().skills().get(id) : call.me().heros().get(call.number("hero_id", 1));
  const char* levelField = id > 0 ? "level" : "skill_level";
  const char* expField = id > 0 ? "exp" : "skill_exp";
  // For a hero this is the grade of his innate move, not his own; it selects the column of the
  // curve.
  const int grade =
      id > 0 ? typeOf(call, target["skill_id"]).grade
             : typeOf(call, found(call.tables().BasicHeros.find(static_cast<int>(target["hero_id"]))).skill).grade;
  Amount total = target[expField];
  for (const int food : fed) {
    // A move cannot be its own food, as it would be consumed while it is being raised.
    require(food != id, Error::kNotAllowed);
    const Record move = call.me().skills().get(food);
    // Food gives what it had gathered plus the base value of its type: a target at 100 fed a move
    // with 40 and a base of 20 reaches 160.
    total += move["exp"] + typeOf(call, move["skill_id"]).exp;
    call.consume(ObjectType::kSkill, food);
  }
  const auto standing = standingOn(call.tables().BasicSkillsExp, grade, total);
  // A grade that the curve has no column for cannot grow.
  require(standing.has_value(), Error::kNotAllowed);
  target.set(levelField, standing->level);
  target.set(expField, total);
  call.reply(id > 0 ? "id" : "hero_id", id > 0 ? id : call.number("hero_id", 1));
  call.reply("exp", Json{{"level", standing->level}, {"exp", total}});
}

}  // namespace

void addSkillsCommands(Commands& commands) {
  commands.add("skills.getList", getList);
  commands.add("skills.upgrade", upgrade);
}

}  // namespace tripod::realm
