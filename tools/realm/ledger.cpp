/*
 * Takes prices from a character's records, adds rewards to them, and gathers the matching gain and
 * loss fields in `fields_` for the reply. Prices go through `take`, which refuses when a balance
 * falls short; rewards go through the `grant` overloads. Hero experience may raise the lord's
 * level, and `rewardLevels` then pays the level rewards, partly through `grant` again. Later calls
 * build on what earlier ones left in `fields_`, so read `fields()` after the last change.
 */
#include "realm/ledger.h"

#include "data/hero_rows.h"
#include "data/shop_rows.h"
#include "data/tables.h"
#include "realm/world.h"

namespace tripod::realm {

// The order decides which error is given: a character short of both hay and gold is refused with
// `kNoHay`. Resources and stacks are reported as they are taken, the currencies after everything
// is paid.
void Ledger::charge(const Cost& cost) {
  const Record role = character_.role();
  chargeResource(kActionPoint, cost.action_point, Error::kNoActionPoint);
  chargeResource(kHay, cost.hay, Error::kNoHay);
  chargeResource(kOrder, cost.order, Error::kNoOrder);
  chargeStacks(ObjectType::kItem, cost.items, Error::kNoItem);
  chargeStacks(ObjectType::kSoldier, cost.soldiers, Error::kNoSoldiers);
  take(role, "gold", cost.gold, Error::kNoGold);
  take(role, "honour", cost.honour, Error::kNoHonour);
  take(role, "stone", cost.stone, Error::kNoStone);
  take(character_.state("arena"), "integral", cost.arena_integral, Error::kNoArenaPoints);

  reportAmount("dec_gold", cost.gold);
  reportAmount("dec_honour", cost.honour);
  reportAmount("dec_stone", cost.stone);
  reportAmount("dec_arena_integral", cost.arena_integral);
  // Stone spent counts in two sums, a lasting one and today's. A stone price taken without
  // `charge` would be missing from both.
  if (cost.stone > 0) {
    character_.state("reward").add("xiaofei", cost.stone);
    character_.today("reward").add("xiaofei_daily", cost.stone);
  }
}

// The new balance is tested, so spending the last coin is allowed: 500 less 500 leaves 0 and
// passes, 499 less 500 gives -1 and refuses. A negative amount is refused first, as subtracting it
// would add to the balance.
void Ledger::take(const Record& owner, const char* field, Amount amount, Error whenShort) {
  if (amount == 0) return;
  require(amount > 0, Error::kBadParameter);
  require(owner.add(field, -amount) >= 0, whenShort);
}

void Ledger::chargeResource(const Resource& resource, Amount amount, Error whenShort) {
  if (amount == 0) return;
  const Record role = character_.role();
  World& world = character_.world();
  // A full store's stamp stands still, so the next point is counted from this moment.
  if (role[resource.field] >= world.config()[resource.cap].toInt64()) role.set(resource.stamp, world.now());
  // This has to follow the stamp test. With a cap of 100, a full store charged 5 would already
  // read 95 there and keep its old stamp.
  take(role, resource.field, amount, whenShort);
  reportResource(resource);
}

void Ledger::chargeStacks(ObjectType type, const std::vector<ItemNeed>& needs, Error whenShort) {
  for (const ItemNeed& need : needs) {
    // Without this, a need of nothing would still be reported, as a loss of 0.
    if (need.amount == 0) continue;
    take(character_.objects(type).child(need.id), "amount", need.amount, whenShort);
    reportRecord(fmt::format("dec_{}", kindOf(type).name), fmt::format("{} {}", need.id, need.amount));
  }
}

// `id` names the instance, not its type. The lookup comes first, so a missing object is refused as
// such before its use is considered.
void Ledger::consume(ObjectType type, Amount id) {
  const Record object = character_.objects(type).get(id);
  require(!character_.isInUse(type, id), Error::kInUse);
  object.erase();
  reportRecord(fmt::format("dec_{}", kindOf(type).name), std::to_string(id));
}

// Only `reward.objects` adds to the returned records; currencies and VIP experience show up in the
// fields alone.
std::vector<Record> Ledger::grant(const Reward& reward) {
  grantCurrency("gold", reward.gold);
  grantCurrency("stone", reward.stone);
  grantCurrency("honour", reward.honour);
  if (reward.arena_integral > 0) {
    character_.state("arena").add("integral", reward.arena_integral);
    reportAmount("inc_arena_integral", reward.arena_integral);
  }
  grantVipExp(reward.fifth);

  std::vector<Record> given;
  for (const RewardObject& object : reward.objects) {
    for (const Record& record : grant(object.type, object.id, object.amount)) given.push_back(record);
  }
  return given;
}

// Currencies listed as objects go back through the other overload, which ignores `id` and returns
// no records. A stacked kind gives one record for the whole amount, any other kind one record per
// instance.
std::vector<Record> Ledger::grant(ObjectType type, int id, Amount amount) {
  if (amount <= 0) return {};
  if (type == ObjectType::kGold) return grant({.gold = amount});
  if (type == ObjectType::kStone) return grant({.stone = amount});
  if (type == ObjectType::kHonour) return grant({.honour = amount});

  const ObjectKind kind = kindOf(type);
  const std::string field = fmt::format("inc_{}", kind.name);
  if (kind.stacked) {
    reportRecord(field, fmt::format("{} {}", id, amount));
    return {character_.add(type, id, amount)};
  }
  std::vector<Record> given;
  while (std::ssize(given) < amount) {
    given.push_back(character_.add(type, id));
    // The new instance's id, then its type, then 1: instance 12 of type 46 reads "12 46 1", or "12
    // 46 1 0" for a hero.
    reportRecord(field, fmt::format("{} {} 1{}", given.back()["id"], id, type == ObjectType::kHero ? " 0" : ""));
  }
  return given;
}

void Ledger::grantChips(int itemId, Amount amount) {
  character_.add(ObjectType::kItem, itemId, amount);
  reportRecord("inc_chip", fmt::format("{} {}", itemId, amount));
}

void Ledger::grantCurrency(const std::string& field, Amount amount) {
  if (amount <= 0) return;
  character_.role().add(field, amount);
  // `charge` lowers only the plain field, so the "_all" sum keeps counting what was since spent.
  // Stone has no such sum.
  if (field != "stone") character_.role().add(field + "_all", amount);
  reportAmount("inc_" + field, amount);
}

void Ledger::grantVipExp(Amount exp) {
  if (exp <= 0) return;
  const Record role = character_.role();
  const Amount total = role.add("vip_exp", exp);
  for (const VipRow& row : character_.world().tables().BasicVip) {
    // Only a higher level replaces the present one, so one large gain can pass several rows, and a
    // character already above his experience is not lowered.
    if (row.exp <= total && row.level > role["vip"]) role.set("vip", row.level);
  }
  reportAmount("inc_vip_exp", exp);
  fields_.set("vip_exp", total);
  fields_.set("vip", role["vip"]);
}

void Ledger::restore(const Resource& resource, Amount amount) {
  if (amount <= 0) return;
  character_.role().add(resource.field, amount);
  reportAmount(fmt::format("inc_{}", resource.field), amount);
  reportResource(resource);
}

void Ledger::addTroopExp(Amount exp) {
  for (const Record& troop : character_.troops().children()) {
    const Record hero = character_.heros().child(troop["hero"]);
    // A troop whose "hero" names no existing hero is passed over.
    if (hero.exists()) addHeroExp(hero, exp);
  }
}

void Ledger::addHeroExp(const Record& hero, Amount exp) {
  const int before = character_.level();
  character_.addExp(hero, exp);
  // The first level to reward is the one after the old: a rise from 7 to 10 calls `rewardLevels(8,
  // 10)`, which grants 8 and 9 in full and leaves 10 to the client's popup.
  if (character_.level() > before) rewardLevels(before + 1, character_.level());
}

// The client itself credits the currencies and items of the level named in `up_level`, so those must stay out of
// the gain fields. The rest, and the rewards of levels that were jumped over, are ordinary gains.
void Ledger::rewardLevels(int from, int to) {
  const Tables& tables = character_.world().tables();
  // An earlier rise in the same reply left its level here. It must be read before the end of this
  // method overwrites it.
  if (fields_.has("up_level")) reportPopupPart(tables.BasicExp[fields_["up_level"].toInt()].up_reward);
  for (int level = from; level < to; ++level) grant(tables.BasicExp[level].up_reward);

  // A copy, so the table stays whole. Each amount that the client credits itself is added to the
  // character and set to 0 here, which makes the closing `grant` skip it and report only what is
  // left.
  Reward rest = tables.BasicExp[to].up_reward;
  const Record role = character_.role();
  role.add("gold", std::exchange(rest.gold, 0));
  role.add("stone", std::exchange(rest.stone, 0));
  role.add("honour", std::exchange(rest.honour, 0));
  for (RewardObject& object : rest.objects) {
    if (object.type == ObjectType::kItem) character_.add(object.type, object.id, std::exchange(object.amount, 0));
  }
  grant(rest);
  fields_.set("up_level", to);
}

// For a level that the client will not credit after all, since the same reply reaches a higher one.
void Ledger::reportPopupPart(const Reward& reward) {
  // `rewardLevels` has already added these amounts to the character, so only the gain fields and
  // the "_all" sums are made up here.
  reportAmount("inc_gold", reward.gold);
  reportAmount("inc_stone", reward.stone);
  reportAmount("inc_honour", reward.honour);
  character_.role().add("gold_all", reward.gold);
  character_.role().add("honour_all", reward.honour);
  for (const RewardObject& object : reward.objects) {
    if (object.type == ObjectType::kItem) reportRecord("inc_item", fmt::format("{} {}", object.id, object.amount));
  }
}

// Writes the present amount and stamp over any earlier ones, unlike the gains and losses, which
// add up.
void Ledger::reportResource(const Resource& resource) {
  for (const char* field : {resource.field, resource.stamp}) fields_.set(field, character_.role()[field]);
}

void Ledger::reportAmount(const std::string& field, Amount amount) {
  if (amount > 0) fields_.set(field, fields_[field].toInt64() + amount);
}

// Entries are joined by commas and not merged: "7 2" followed by "7 1" gives "7 2,7 1".
void Ledger::reportRecord(const std::string& field, const std::string& record) {
  fields_.set(field, fields_.has(field) ? fields_[field].toText() + "," + record : record);
}

}  // namespace tripod::realm
