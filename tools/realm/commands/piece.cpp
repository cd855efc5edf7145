/*
 * Trades in the fragments of a move: a player looks up who holds one, fights for it, sells his own
 * or joins a full set into the move. The commands start from the row that the requested skill id
 * names. What a computer character holds is computed from his guid and is not stored, so the list
 * shown to the player and the later check in the rob agree without shared state. Selling and
 * composing work on the caller's own items alone.
 */
#include <algorithm>
#include <cstdlib>

#include "data/item_rows.h"
#include "data/skill_rows.h"
#include "model/player.h"
#include "model/role_items.h"
#include "model/skill_books.h"
#include "realm/commands.h"
#include "realm/fights.h"

namespace tripod::realm {
namespace {

constexpr int kListedHolders = 10;
constexpr double kRobChance = 0.6;
constexpr Amount kExpPerLevel = 2;

const SkillRow& bookOf(const Call& call) {
  const SkillRow& book = found(call.tables().BasicSkills.find(call.number("skill_id")));
  // A row without fragments must stop here: heldBy would divide by zero, and compose would grant
  // the move for an empty cost.
  require(!book.group.empty(), Error::kNotFound);
  return book;
}

/// Each computer character holds one fragment of every move, which a rob never takes from him.
int heldBy(const Character& holder, const SkillRow& book) {
  // The remainder picks one place from 1 to the group's size. With guid 1007, book 12 and five
  // fragments, 1019 % 5 is 4, so he holds the fifth, and the same one at each call.
  return book.group.at(static_cast<int>((holder.guid() + book.id) % book.group.size()) + 1);
}

/// Those who hold a fragment that the caller lacks, the nearest to his level first; all holders when he lacks none.
std::vector<Character> holders(const Call& call, const SkillRow& book) {
  std::vector<Character> found = call.world().computers();
  const auto lacks = [&](const Character& holder) { return call.me().itemAmount(heldBy(holder, book)) <= 0; };
  // The filter runs only if it leaves somebody, since a caller who owns a piece of each held
  // fragment would otherwise get an empty list.
  if (std::ranges::any_of(found, lacks)) std::erase_if(found, std::not_fn(lacks));
  const int level = call.me().level();
  // The stable sort keeps the world's order among equals: for a caller of level 30, holders of
  // level 28 and 32 both lie 2 away.
  std::ranges::stable_sort(found, {}, [level](const Character& each) { return std::abs(each.level() - level); });
  if (std::ssize(found) > kListedHolders) found.erase(found.begin() + kListedHolders, found.end());
  return found;
}

void getList(Call& call) {
  const SkillRow& book = bookOf(call);
  Json list = Json::list();
  for (const Character& holder : holders(call, book)) {
    list.push({{"guid", holder.guid()},
               {"char_name", holder.name()},
               {"level", holder.level()},
               {"power", holder.role()["power"]},
               {"hero_id", holder.headHero()},
               {"item_id", heldBy(holder, book)}});
  }
  call.reply("skill_id", book.id);
  call.reply("list", numbersAsText(list));
}

void sell(Call& call) {
  const SkillRow& book = bookOf(call);
  const auto player = call.me().player();
  // The value is worked out from the items before the loop below takes them away, and a value of
  // zero refuses the sale with nothing charged.
  const Amount silver = saleValue(call.tables(), player->items, book);
  require(silver > 0, Error::kNoItem);
  for (const int fragment : book.group) {
    if (const Amount held = call.me().itemAmount(fragment); held > 0) call.charge({.items = {{fragment, held}}});
  }
  call.grant({.gold = silver});
}

void compose(Call& call) {
  const SkillRow& book = bookOf(call);
  Cost pieces;
  // One piece of each fragment goes into a single cost, so a surplus stays with the player.
  for (const int fragment : book.group) pieces.items.push_back({fragment, 1});
  call.charge(pieces);
  call.grant(ObjectType::kSkill, book.id);
}

void rob(Call& call) {
  const SkillRow& book = bookOf(call);
  const int fragment = call.number("item_id");
  const Character holder = call.world().character(call.number("d_guid"));
  // The pairing of holder and fragment comes from the request, so it is computed again here;
  // otherwise a client could name whichever fragment it wanted.
  require(holder.isComputer() && heldBy(holder, book) == fragment, Error::kNotFound);
  // The hay is paid before the fight, so a lost fight costs it as well.
  call.charge({.hay = 1});
  const Replay replay = spar(call, sideOf(holder), kExpPerLevel * holder.level());
  // The chance is drawn after a victory only. A win can therefore still bring no fragment.
  if (replay.attackerWon() && call.random().chance(kRobChance)) call.grant(ObjectType::kItem, fragment);
  call.reply("result", replay.record());
}

}  // namespace

void addPieceCommands(Commands& commands) {
  commands.add("piece.getList", getList);
  commands.add("piece.sell", sell);
  commands.add("piece.compose", compose);
  commands.add("piece.rob", rob);
}

}  // namespace tripod::realm
