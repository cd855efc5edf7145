#include <algorithm>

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

const ItemRow& bagItem(const Call& call, std::initializer_list<ItemType> types) {
  const ItemRow& row = found(call.tables().BasicItems.find(call.number("id")));
  require(std::ranges::find(types, row.type) != types.end(), Error::kNotAllowed);
  return row;
}

/// One thing that a box may give: a currency of its contents, or one of its objects.
Reward oneOf(const Reward& contents, Random& random) {
  std::vector<Reward> choices;
  for (Amount Reward::*currency : {&Reward::gold, &Reward::stone, &Reward::honour}) {
    if (contents.*currency <= 0) continue;
    Reward choice;
    choice.*currency = contents.*currency;
    choices.push_back(choice);
  }
  for (const RewardObject& object : contents.objects) choices.push_back({.objects = {object}});
  return choices.empty() ? Reward{} : random.pick(choices);
}

/// Opens one box, or ten with `type` 2; each gives one thing of its contents at random, and a locked one takes its key.
void openHezi(Call& call) {
  const ItemRow& box = bagItem(call, {ItemType::kLockedBox, ItemType::kBox});
  const int count = call.number("type", 1, 2) == 2 ? 10 : 1;
  require(call.me().level() >= box.req_level, Error::kLevelTooLow);
  Cost cost{.items = {{box.id, count}}};
  if (box.type == ItemType::kLockedBox) cost.items.push_back({box.use_id, count});
  call.charge(cost);
  for (int i = 0; i < count; ++i) call.grant(oneOf(box.effect, call.random()));
  call.reply("id", box.id);
}

/// The pills of stamina, provisions and orders, and how much each gives back.
struct Refill {
  int item;
  const Resource* resource;
  Amount amount;
};
constexpr Refill kRefills[] = {{107, &kActionPoint, 10}, {108, &kHay, 5}, {109, &kOrder, 5}};

/// Takes a pill: the three of the table above restore what they name, the others give their contents.
void useDanyao(Call& call) {
  const ItemRow& pill = bagItem(call, {ItemType::kPill});
  call.charge({.items = {{pill.id, 1}}});
  const auto refill = std::ranges::find(kRefills, pill.id, &Refill::item);
  if (refill != std::end(kRefills)) {
    call.restore(*refill->resource, refill->amount);
  } else {
    call.grant(pill.effect);
  }
  call.reply("id", pill.id);
}

/// A gift pack gives all it holds, from its level on.
void openLibao(Call& call) {
  const ItemRow& pack = bagItem(call, {ItemType::kGiftPack});
  require(call.me().level() >= pack.req_level, Error::kLevelTooLow);
  call.charge({.items = {{pack.id, 1}}});
  call.grant(pack.effect);
  call.reply("id", pack.id);
}

/// What the bag sells goes for the silver of its contents a piece.
void sell(Call& call) {
  const ItemRow& item = found(call.tables().BasicItems.find(call.number("id")));
  require(item.sell == SaleCategory::kSellable, Error::kItemNotForSale);
  const Amount amount = call.number("amount", 1);
  call.charge({.items = {{item.id, amount}}});
  call.grant({.gold = item.effect.gold * amount});
}

}  // namespace

void addItemsCommands(Commands& commands) {
  commands.add("items.getList", getList);
  commands.add("items.use_suipian", useSuipian);
  commands.add("items.sell_suipian", sellSuipian);
  commands.add("items.open_hezi", openHezi);
  commands.add("items.use_danyao", useDanyao);
  commands.add("items.open_libao", openLibao);
  commands.add("items.sell", sell);
}

}  // namespace tripod::realm
