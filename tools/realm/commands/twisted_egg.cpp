/*
 * Recruits heroes through three offers, either free after a cooldown or paid for. Both commands
 * settle the waiting time or the price first and then share one draw, which fixes a grade, picks a
 * random hero of it and, outside the guide, spins a roulette for fragments. The role record holds
 * the first-draw marks and the count of premium draws, and "shop" holds the stamps and the free
 * uses of today.
 */
#include <algorithm>

#include "data/hero_rows.h"
#include "data/item_rows.h"
#include "model/config.h"
#include "realm/commands.h"
#include "realm/daily_quests.h"

namespace tripod::realm {
namespace {

constexpr int kPlainOffer = 1;
constexpr int kPremiumOffer = 3;
constexpr int kGradeA = 4;
constexpr int kRouletteCells = 6;
/// A hero who is owned already comes as this part of the fragments that recruit him.
constexpr int kDuplicateDivisor = 3;

/// An offer gives its grade, or by luck the next. The first draw of the two dearer offers is always lucky.
struct Offer {
  int grade;
  double luck;
  int token;
  int mostChips;
};
constexpr Offer kOffers[] = {{2, 0.12, 0, 2}, {3, 0.05, kRecruitToken, 3}, {3, 0.2, kPremiumRecruitToken, 5}};

// Types count from 1 and the table from 0, so type 3 reads kOffers[2]. Nothing is checked here;
// the commands ask for the type with the bounds 1 and 3.
const Offer& offerOf(int type) {
  return kOffers[type - 1];
}

/// The first forms, which are the ones that fragments recruit.
std::vector<const HeroRow*> heroesOfGrades(const Tables& tables, int lowest, int highest) {
  return tables.BasicHeros.where([&](const HeroRow& hero) {
    return hero.grade >= lowest && hero.grade <= highest && tables.BasicItems[hero.item_id].use_id == hero.id;
  });
}

// Compares relation_id and not the hero's own id, so an owned hero in another form of the same
// relation counts too.
bool owns(const Call& call, const HeroRow& hero) {
  return std::ranges::any_of(call.me().heros().children(), [&](const Record& owned) {
    return call.tables().BasicHeros[owned["hero_id"]].relation_id == hero.relation_id;
  });
}

int drawGrade(Call& call, int type) {
  const Record role = call.role();
  const Offer& offer = offerOf(type);
  // Must be read before the next line sets the mark, or no draw would ever count as the first.
  const bool isFirst = role.numbers("first_twisted_egg").at(type) == 0;
  role.setNumber("first_twisted_egg", type, 1);
  bool lucky = call.random().chance(offer.luck) || (isFirst && type != kPlainOffer);
  if (type == kPremiumOffer) {
    // Premium draws without luck add up until the count reaches the configured limit, which forces
    // a lucky one. Luck of whatever origin, by chance, by the first draw or by the limit, starts
    // the count again at 0.
    if (role.add("twisted_hero_times") >= call.config().twisted_hero_times_get_a) lucky = true;
    if (lucky) role.set("twisted_hero_times", 0);
  }
  return lucky ? offer.grade + 1 : offer.grade;
}

// Shuffling first and then reading from the front gives six different heroes of the offer's two
// grades. There must be at least six of them, since at() throws otherwise. The client gets all the
// cells and the winning one counted from 1, but only that one is granted.
void spinRoulette(Call& call, const Offer& offer) {
  auto heroes = heroesOfGrades(call.tables(), offer.grade, offer.grade + 1);
  call.random().shuffle(heroes);
  const int won = call.random().between(1, kRouletteCells);
  Json cells = Json::list();
  for (int cell = 1; cell <= kRouletteCells; ++cell) {
    const int item = heroes.at(cell - 1)->item_id;
    const int number = call.random().between(1, offer.mostChips);
    cells.push({{"item_id", item}, {"number", number}});
    if (cell == won) call.grantChips(item, number);
  }
  call.reply("chips_list", cells);
  call.reply("chip_index", won);
}

void draw(Call& call, int type) {
  // The guide needs a new hero for the lineup, and goes on only after a result without the roulette.
  const bool isGuided = call.me().isGuided();
  const int grade = drawGrade(call, type);
  auto heroes = heroesOfGrades(call.tables(), grade, grade);
  call.random().shuffle(heroes);
  // Moves heroes not yet owned to the front and keeps the shuffled order within both groups, so
  // the pick stays random. If all are owned, the first is a duplicate after all.
  if (isGuided) std::ranges::stable_partition(heroes, [&](const HeroRow* hero) { return !owns(call, *hero); });

  const HeroRow& hero = *heroes.at(0);
  if (owns(call, hero)) {
    // A hero whose row asks for 30 fragments comes as 10.
    call.grant(ObjectType::kItem, hero.item_id, hero.number / kDuplicateDivisor);
  } else {
    call.grant(ObjectType::kHero, hero.id);
    if (grade >= kGradeA) call.world().announce(fmt::format("恭喜{}招募到名将{}！", call.me().name(), hero.name));
  }
  if (!isGuided) spinRoulette(call, offerOf(type));

  call.role().add("hero_times");
  serveDaily(call, DailyAction::kRecruiting);
  call.reply("type", type);
  call.replyFields(call.role(), {"twisted_hero_times", "first_twisted_egg"});
}

void freeTwisted(Call& call) {
  const int type = call.number("type", kPlainOffer, kPremiumOffer);
  const Record stamps = call.me().state("shop");
  const Record today = call.me().today("shop");
  const std::string stamp = fmt::format("stamp{}", type);
  require(call.now() >= stamps[stamp] + call.config().twisted_stamp[type], Error::kCoolingDown);
  // Only the plain offer has a daily limit besides its cooldown. A refusal here or later in the
  // draw undoes the whole command, so no stamp is spent on a failed draw.
  if (type == kPlainOffer) today.countUse("times1", call.config().twisted_free_max);
  stamps.set(stamp, call.now());
  call.reply("stamp", call.now());
  call.reply("times1", today["times1"]);
  draw(call, type);
}

void twisted(Call& call) {
  const int type = call.number("type", kPlainOffer, kPremiumOffer);
  const Amount price = call.discounted("activity_hero_hire_discount", call.config().twisted_req[type]);
  const int token = offerOf(type).token;
  // The plain offer costs gold. The others take one token if the player has any, and stone only if
  // he has none; the discount touches gold and stone, not the token.
  if (type == kPlainOffer) {
    call.charge({.gold = price});
  } else if (call.me().itemAmount(token) > 0) {
    call.charge({.items = {{token, 1}}});
  } else {
    call.charge({.stone = price});
  }
  draw(call, type);
}

}  // namespace

void addTwistedEggCommands(Commands& commands) {
  commands.add("twisted_egg.free_twisted", freeTwisted);
  commands.add("twisted_egg.twisted", twisted);
}

}  // namespace tripod::realm
