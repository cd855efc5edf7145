#include "data/hero_rows.h"
#include "data/item_rows.h"
#include "realm/commands.h"

namespace tripod::realm {
namespace {

void getList(Call& call) {
  call.replyWhole(call.me().heros().wireList());
}

int stepOf(const Record& hero) {
  return std::max(1, static_cast<int>(hero["up_level"]));
}

const HeroRow& typeOf(const Call& call, const Record& hero) {
  return found(call.tables().BasicHeros.find(hero["hero_id"]));
}

/// One advancement step, from the type's level on, for the pills and merit of the step left.
void upQianxiu(Call& call) {
  const Record hero = call.me().heros().get(call.number("id"));
  const HeroRow& type = typeOf(call, hero);
  const int step = stepOf(hero);
  require(step < type.up_level, Error::kAtLimit);
  require(call.me().level() >= type.req_level, Error::kLevelTooLow);
  const HeroUpRow& price = found(call.tables().BasicHeroUp.find(step));
  call.charge({.honour = price.req_honour, .items = {{kAdvancementPill, price.req_number}}});
  hero.set("up_level", step + 1);
  call.replyFields(hero, {"id", "up_level"});
}

/// At the top step a hero becomes its successor type, at its first step, keeping all else.
void jinjie(Call& call) {
  const Record hero = call.me().heros().get(call.number("id"));
  const HeroRow& type = typeOf(call, hero);
  require(type.up_id > 0 && stepOf(hero) >= type.up_level, Error::kConditionNotMet);
  const HeroRow& successor = found(call.tables().BasicHeros.find(type.up_id));
  hero.set({{"hero_id", successor.id}, {"up_level", 1}});
  call.me().state("issue").setFlag("hero", successor.id);
  call.reply("id", hero["id"]);
  call.reply("new_hero_id", successor.id);
}

}  // namespace

void addHeroCommands(Commands& commands) {
  commands.add("hero.getList", getList);
  commands.add("hero.up_qianxiu", upQianxiu);
  commands.add("hero.jinjie", jinjie);
}

}  // namespace tripod::realm
