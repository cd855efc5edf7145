#pragma once

#include "realm/character.h"
#include "realm/error.h"

namespace tripod::realm {

/// A price. Name only what it takes: `{.gold = 500, .items = {{kFosterPill, 5}}}`.
struct Cost {
  Amount gold = 0;
  Amount stone = 0;
  Amount honour = 0;
  Amount arena_integral = 0;
  Amount action_point = 0;
  Amount hay = 0;
  Amount order = 0;
  std::vector<ItemNeed> items;
  std::vector<ItemNeed> soldiers;
};

/// Changes what a character owns and writes the fields of gains and losses that make the client do the same. Amounts
/// add up over several calls.
class Ledger {
 public:
  explicit Ledger(Character character) : character_(std::move(character)) {}

  /// Takes the price, or refuses with the error of the first thing that is short.
  void charge(const Cost& cost);
  /// Takes an instance away, as `dec_hero`, `dec_equip` and so on. Refuses when it is missing or in use.
  void consume(ObjectType type, Amount id);

  /// The reward's fifth amount is VIP experience. Returns the records of the objects given.
  std::vector<Record> grant(const Reward& reward);
  std::vector<Record> grant(ObjectType type, int id, Amount amount = 1);
  /// Fragments as `inc_chip`, which the client keeps out of its reward list.
  void grantChips(int itemId, Amount amount);
  /// Adds stamina, provisions or orders, beyond the cap if need be.
  void restore(const Resource& resource, Amount amount);

  /// Gives every hero in a troop the experience. The command itself replies the field that its handler reads, mostly
  /// `add_exp`; a rise of the lord's level is reported here as `up_level`.
  void addTroopExp(Amount exp);
  /// The same for one hero.
  void addHeroExp(const Record& hero, Amount exp);

  const Json& fields() const { return fields_; }

 protected:
  Character character_;
  Json fields_ = Json::record();

 private:
  void take(const Record& owner, const char* field, Amount amount, Error whenShort);
  void chargeResource(const Resource& resource, Amount amount, Error whenShort);
  void chargeStacks(ObjectType type, const std::vector<ItemNeed>& needs, Error whenShort);
  void grantCurrency(const std::string& field, Amount amount);
  void grantVipExp(Amount exp);
  void rewardLevels(int from, int to);
  void reportPopupPart(const Reward& reward);
  void reportResource(const Resource& resource);
  void reportAmount(const std::string& field, Amount amount);
  void reportRecord(const std::string& field, const std::string& record);
};

}  // namespace tripod::realm
