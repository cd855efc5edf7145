/*
 * Runs a personal shop of six offers that is dealt anew at each quarter of the day or on payment.
 * The offers, the time of the next deal and the next free id live together in the character's shop
 * record. Looking at the shop deals first when the stored time has come, and a paid refresh deals
 * at once. A purchase finds its offer by id in the stored list and marks it with the time of sale,
 * so prices and goods come from the record and not from the client.
 */
#include "data/hero_rows.h"
#include "data/item_rows.h"
#include "realm/commands.h"

namespace tripod::realm {
namespace {

constexpr auto kEvent = "activity_qunyin";
constexpr int kOffers = 6;
constexpr int kHeroOffers = 3;
constexpr Seconds kRefreshEvery = 6 * 3600;
/// The token that pays for a refresh in place of ingots.
constexpr int kQunyinToken = kHeroOfferCurrency;
/// Heroes of grade 5 come from fusion, not from shops.
constexpr int kLowestGrade = 3;
constexpr int kHighestGrade = 4;
constexpr Amount kHeroPricePerGrade = 150;
constexpr Amount kFragmentPricePerGrade = 8;
constexpr Amount kFragmentBundles[] = {10, 20};

Record shopOf(const Character& character) {
  // The zero stamp lies in the past, so the first look at the shop deals its offers.
  return character.state("qunyin_shop").withDefaults({{"next_id", 1}, {"refresh_stamp", 0}});
}

/// The next quarter of the day.
Seconds nextRefresh(const Call& call) {
  const Seconds midnight = call.world().midnight();
  // At 13:00 the division gives 2, so the result is 3 * 6 hours, or 18:00. At 12:00 sharp it is
  // 18:00 too: the added 1 keeps the result later than now.
  return midnight + ((call.now() - midnight) / kRefreshEvery + 1) * kRefreshEvery;
}

// The price covers the whole bundle, so buy charges it without multiplying. A whole hero of grade
// 4 costs 600, and 20 of his fragments cost 8 * 4 * 20 = 640. A zero stamp marks the offer as
// unsold.
Json offer(Call& call, const HeroRow& hero, bool whole, int id, Seconds refresh) {
  const Amount number = whole ? 1 : call.random().pick(kFragmentBundles);
  const Amount price = whole ? kHeroPricePerGrade * hero.grade : kFragmentPricePerGrade * hero.grade * number;
  return {{"id", id},
          {"type", static_cast<int>(whole ? ObjectType::kHero : ObjectType::kItem)},
          {"item_id", whole ? hero.id : hero.item_id},
          {"number", number},
          {"sell", price},
          {"stamp", 0},
          {"refresh_stamp", refresh}};
}

/// Six new offers, each with an id that no earlier offer had, so that a late purchase cannot meet a new offer.
void deal(Call& call) {
  std::vector<const HeroRow*> heroes;
  for (const HeroRow& hero : call.tables().BasicHeros) {
    // A hero needs a fragment item as well, because any hero in the pool may land in a fragment
    // place.
    if (hero.index > 0 && hero.item_id > 0 && hero.grade >= kLowestGrade && hero.grade <= kHighestGrade)
      heroes.push_back(&hero);
  }
  // An empty pool would make the remainder below divide by zero.
  require(!heroes.empty(), Error::kServerFault);
  call.random().shuffle(heroes);
  const Record shop = shopOf(call.me());
  const Seconds refresh = nextRefresh(call);
  Json offers = Json::list();
  for (int place = 0; place < kOffers; ++place) {
    // After the shuffle the places walk through the pool and wrap round: with four heroes, places
    // 4 and 5 repeat the first two. With six or more no hero appears twice. The first three places
    // offer whole heroes, the rest fragments.
    const HeroRow& hero = *heroes[place % heroes.size()];
    offers.push(offer(call, hero, place < kHeroOffers, static_cast<int>(shop.add("next_id") - 1), refresh));
  }
  shop.set({{"refresh_stamp", refresh}, {"list", offers}});
}

void reply(Call& call) {
  call.reply("list", numbersAsText(shopOf(call.me()).json()["list"]));
}

void getInfo(Call& call) {
  if (shopOf(call.me())["refresh_stamp"] <= call.now()) deal(call);
  reply(call);
}

void refresh(Call& call) {
  const Json event = call.openEvent(kEvent);
  // A token is used up before ingots are touched; the ingot price comes from the event's data.
  if (call.me().itemAmount(kQunyinToken) > 0) {
    call.charge({.items = {{kQunyinToken, 1}}});
  } else {
    call.charge({.stone = event["stone"].toInt64()});
  }
  deal(call);
  reply(call);
}

void buy(Call& call) {
  call.openEvent(kEvent);
  const int id = call.number("id");
  const Record shop = shopOf(call.me());
  Json offers = Json::list();
  bool sold = false;
  // The list is rebuilt in its old order with the bought offer changed, and stored after the loop.
  for (Json offer : shop.json()["list"].items()) {
    if (offer["id"].toInt() == id) {
      require(offer["stamp"].toInt64() == 0, Error::kAlreadyBought);
      call.charge({.stone = offer["sell"].toInt64()});
      call.grant(static_cast<ObjectType>(offer["type"].toInt()), offer["item_id"].toInt(), offer["number"].toInt64());
      offer.set("stamp", call.now());
      sold = true;
    }
    offers.push(std::move(offer));
  }
  // An id from an earlier deal is no longer in the list and ends here.
  require(sold, Error::kNotFound);
  shop.set("list", offers);
  call.reply("id", id);
  call.reply("stamp", call.now());
}

}  // namespace

void addQunyinShopCommands(Commands& commands) {
  commands.add("qunyin_shop.get_info", getInfo);
  commands.add("qunyin_shop.refresh", refresh);
  commands.add("qunyin_shop.buy", buy);
}

}  // namespace tripod::realm
