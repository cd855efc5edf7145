#include "data/hero_rows.h"
#include "data/item_rows.h"
#include "realm/commands.h"

namespace tripod::realm {
namespace {

void getList(Call& call) {
  call.replyWhole(call.me().items().wireList());
}

bool ownsHeroOfType(const Call& call, int typeId) {
  for (const Record& hero : call.me().heros().children()) {
    if (hero["hero_id"] == typeId) return true;
  }
  return false;
}

const ItemRow& fragmentRow(const Call& call, int id) {
  const ItemRow& row = found(call.tables().BasicItems.find(id));
  require(row.type == ItemType::kHeroFragment, Error::kNotAllowed);
  return row;
}

/// Enough fragments of a hero become that hero, unless the player has one already.
void useSuipian(Call& call) {
  const ItemRow& fragment = fragmentRow(call, call.number("id"));
  const HeroRow& hero = found(call.tables().BasicHeros.find(fragment.use_id));
  require(!ownsHeroOfType(call, hero.id), Error::kAtLimit);
  call.charge({.items = {{fragment.id, hero.number}}});
  call.grant(ObjectType::kHero, hero.id);
}

/// A fragment sells for the silver of its row's `effect`.
void sellSuipian(Call& call) {
  const ItemRow& fragment = fragmentRow(call, call.number("id"));
  const Amount amount = call.number("amount", 1);
  call.charge({.items = {{fragment.id, amount}}});
  call.grant({.gold = fragment.effect.gold * amount});
}

}  // namespace

void addItemsCommands(Commands& commands) {
  commands.add("items.getList", getList);
  commands.add("items.use_suipian", useSuipian);
  commands.add("items.sell_suipian", sellSuipian);
}

}  // namespace tripod::realm
