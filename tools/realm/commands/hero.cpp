#include <algorithm>

#include "data/hero_rows.h"
#include "data/item_rows.h"
#include "data/number_list.h"
#include "model/calendar.h"
#include "model/config.h"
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

/// Elixirs for each fostering, and the ingots of the better kind.
constexpr Amount kElixirsPerFostering = 5;
constexpr Amount kIngotsPerFostering = 10;
constexpr int kPotentialPerLevel = 10;

NumberList fosterOf(const Record& hero) {
  NumberList points = hero.numbers("foster");
  return points.size() == kStatCount ? points : NumberList::zeros(kStatCount);
}

int potentialOf(const Record& hero, const NumberList& points) {
  return std::max(0, (static_cast<int>(hero["level"]) - 1) * kPotentialPerLevel - points.sum());
}

/// Points for one fostering, up to what is left; ingots give more.
int drawPoints(Call& call, bool stone, int left) {
  return std::min(left, stone ? call.random().between(2, 5) : call.random().between(1, 3));
}

/// A plain single fostering raises one stat at once, sometimes at another's cost; every other kind leaves its
/// totals pending in `foster_temp`.
void foster(Call& call) {
  const Record hero = call.me().heros().get(call.number("id"));
  const int times = call.number("times", 1, 10);
  require(times == 1 || times == 10, Error::kBadParameter);
  const bool stone = call.number("stone", 0, 1) == 1;
  NumberList points = fosterOf(hero);
  require(potentialOf(hero, points) > 0, Error::kAtLimit);
  call.charge(
      {.stone = stone ? kIngotsPerFostering * times : 0, .items = {{kFosterPill, kElixirsPerFostering * times}}});
  call.reply("id", hero["id"]);
  call.reply("dec_amount", kElixirsPerFostering * times);
  if (times == 1 && !stone) {
    // The reply counts the stats from 0, the list from 1.
    const int index = call.random().between(0, kStatCount - 1);
    const int other = call.random().between(0, kStatCount - 1);
    int val = drawPoints(call, stone, potentialOf(hero, points));
    const bool trades = other != index && points.at(other + 1) > 0 && call.random().chance(0.3);
    if (trades) {
      val = std::min(val, points.at(other + 1));
      points.add(other + 1, -val);
      call.reply("d_index", other);
    }
    points.add(index + 1, val);
    hero.set({{"foster", points.text()}, {"foster_temp", ""}});
    call.replyFields(hero, {"foster", "foster_temp"});
    call.reply("type", 1);
    call.reply("index", index);
    call.reply("val", val);
    return;
  }
  int gained = 0;
  for (int time = 0; time < times; ++time) {
    const int val = drawPoints(call, stone, potentialOf(hero, points));
    points.add(call.random().between(1, kStatCount), val);
    gained += val;
  }
  hero.set("foster_temp", points.text());
  call.replyFields(hero, {"foster", "foster_temp"});
  call.reply("type", 2);
  call.reply("val", gained);
}

/// Keeps (1) or drops (2) the pending points.
void fosterOk(Call& call) {
  const Record hero = call.me().heros().get(call.number("id"));
  const int ok = call.number("ok", 1, 2);
  const NumberList pending = hero.numbers("foster_temp");
  require(pending.size() == kStatCount, Error::kConditionNotMet);
  if (ok == 1) hero.set("foster", pending.text());
  hero.set("foster_temp", "");
  call.replyFields(hero, {"id", "foster", "foster_temp"});
}

bool isTraining(const Call& call, Amount id) {
  const auto slots = call.me().state("train").children();
  return std::ranges::any_of(slots, [id](const Record& slot) { return slot["hero"] == id; });
}

/// The target takes a higher donor's level and experience. The plain pill (1) consumes the donor; the secret one (2)
/// sends it back to level 1.
void inherit(Call& call) {
  const Amount donorId = call.number("id");
  const Amount targetId = call.number("target_id");
  const int type = call.number("type", 1, 2);
  require(donorId != targetId, Error::kBadParameter);
  const Record donor = call.me().heros().get(donorId);
  const Record target = call.me().heros().get(targetId);
  require(!call.me().isInUse(ObjectType::kHero, donorId) && !isTraining(call, donorId), Error::kInUse);
  require(donor["level"] > target["level"], Error::kConditionNotMet);
  call.charge({.items = {{type == 1 ? kInheritPill : kGreaterInheritPill, 1}}});
  target.set({{"level", donor["level"]}, {"exp", donor["exp"]}});
  const std::string zeros = NumberList::zeros(kStatCount).text();
  if (type == 1) {
    call.consume(ObjectType::kHero, donorId);
  } else {
    donor.set({{"level", 1}, {"exp", 0}, {"foster", zeros}, {"foster_temp", zeros}});
  }
  call.reply("target_id", targetId);
  call.reply("dec_id", donorId);
  call.reply("type", type);
  call.replyFields(target, {"level", "exp"});
}

bool ownsType(const Call& call, int typeId) {
  const auto heroes = call.me().heros().children();
  return std::ranges::any_of(heroes, [typeId](const Record& hero) { return hero["hero_id"] == typeId; });
}

/// Makes the recipe's hero from its materials and pills. A material is its first owned hero when that one is free,
/// else its fragments. The new hero takes the fostering points of the heroes consumed and the best innate move among
/// them.
void heti(Call& call) {
  const HetiRow& recipe = found(call.tables().BasicHeti.find(call.number("id")));
  require(call.me().level() >= recipe.req_level, Error::kLevelTooLow);
  require(recipe.req_hero_id == 0 || ownsType(call, recipe.req_hero_id), Error::kConditionNotMet);
  require(!ownsType(call, recipe.hero_id), Error::kAtLimit);

  Cost cost{.items = {{kFusionPill, recipe.req_number}}};
  NumberList foster = NumberList::zeros(kStatCount);
  Json skill{{"level", 1}, {"exp", 0}};
  for (const int typeId : recipe.req_id) {
    if (typeId <= 0) continue;
    const HeroRow& type = found(call.tables().BasicHeros.find(typeId));
    const auto heroes = call.me().heros().children();
    const auto first = std::ranges::find_if(heroes, [typeId](const Record& hero) { return hero["hero_id"] == typeId; });
    const bool free = first != heroes.end() && !call.me().isInUse(ObjectType::kHero, (*first)["id"]) &&
                      !isTraining(call, (*first)["id"]);
    if (!free) {
      require(type.number > 0 && call.me().itemAmount(type.item_id) >= type.number, Error::kFusionMaterialsShort);
      cost.items.push_back({type.item_id, type.number});
      continue;
    }
    const NumberList points = fosterOf(*first);
    for (int stat = 1; stat <= kStatCount; ++stat) foster.add(stat, points.at(stat));
    if ((*first)["skill_level"] > skill["level"].toInt()) {
      skill = Json{{"level", (*first)["skill_level"]}, {"exp", (*first)["skill_exp"]}};
    }
    call.consume(ObjectType::kHero, (*first)["id"]);
  }
  call.charge(cost);
  const Record made = call.grant(ObjectType::kHero, recipe.hero_id).at(0);
  made.set({{"foster", foster.text()}, {"skill_level", skill["level"]}, {"skill_exp", skill["exp"]}});
  call.reply("foster", foster.text());
  call.reply("skill_exp_info", skill);
}

/// Puts a hero below the lord's level into a free slot that the VIP level opens.
void train(Call& call) {
  const Amount id = call.number("id");
  const int index = call.number("index", 1, kTrainingSlots);
  const Config& config = call.config();
  require(call.me().level() >= Config::level_limit.hero_training, Error::kLevelTooLow);
  const int* gate = config.hero_train_open_vip.find(index);
  require(gate != nullptr && call.me().vip() >= *gate, Error::kVipTooLow);
  const Record hero = call.me().heros().get(id);
  require(id != call.me().lord()["id"] && hero["level"] < call.me().level(), Error::kConditionNotMet);
  require(!isTraining(call, id), Error::kInUse);
  const Record slot = call.me().state("train").child(index);
  require(slot["hero"] == 0, Error::kInUse);
  slot.set({{"index", index}, {"hero", id}, {"start_stamp", call.now()}});
  call.reply("list", trainingSlots(call.me()));
}

/// Pays the full hours, up to a day, at the lord's level; with ingots (2) twice as much, for a price by the hour.
void trainEnd(Call& call) {
  const int type = call.number("type", 1, 2);
  const int index = call.number("index", 1, kTrainingSlots);
  const Record slot = call.me().state("train").child(index);
  require(slot["hero"] > 0, Error::kNotFound);
  const Record hero = call.me().heros().get(slot["hero"]);
  const Amount hours = std::clamp<Seconds>(call.now() - slot["start_stamp"], 0, kSecondsPerDay) / kSecondsPerHour;
  Amount exp = hours * call.tables().BasicExp[call.me().level()].training_exp;
  if (type == 2) {
    call.charge({.stone = hours * call.config().hero_train_stone});
    exp *= 2;
  }
  call.addHeroExp(hero, exp);
  slot.set({{"hero", 0}, {"start_stamp", 0}});
  call.reply("hero_id", hero["id"]);
  call.reply("exp_info", {{"level", hero["level"]}, {"exp", hero["exp"]}});
  call.reply("add_exp", exp);
  call.reply("list", trainingSlots(call.me()));
}

}  // namespace

void addHeroCommands(Commands& commands) {
  commands.add("hero.train", train);
  commands.add("hero.train_end", trainEnd);
  commands.add("hero.getList", getList);
  commands.add("hero.up_qianxiu", upQianxiu);
  commands.add("hero.jinjie", jinjie);
  commands.add("hero.foster", foster);
  commands.add("hero.foster_ok", fosterOk);
  commands.add("hero.inherit", inherit);
  commands.add("hero.heti", heti);
}

}  // namespace tripod::realm
