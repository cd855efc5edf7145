/*
 * Answers the requests about mounts: training, talents, change of type, inheritance, catching and
 * release. Single and bulk training share trainOnce, which charges, counts and levels up, while
 * its callers check the level cap and the training limit beforehand. The catch requests work on
 * one stored offer per player, which currentOffer renews on access, so no timer is needed. An
 * offer can be caught while its stamp is later than its catch stamp. Handlers that use up a mount
 * first pass it through spareMount, which refuses one in use.
 */
#include <algorithm>
#include <iterator>

#include "data/gear_rows.h"
#include "data/hero_rows.h"
#include "data/tables.h"
#include "model/config.h"
#include "realm/commands.h"
#include "realm/daily_quests.h"

namespace tripod::realm {
namespace {

constexpr Amount kTrainingSilverPerLevel = 100;
constexpr Amount kMeritPerGrade = 200;
constexpr Amount kTalentInheritanceStone = 100;
constexpr int kTopGrade = 4;
// Talent slots run from 2 to this number; slot 1 is not touched by the handlers here.
constexpr int kTopTalentSlot = 4;
/// The hours of a day at which a new offer is made.
constexpr Seconds kOfferHours[] = {4, 10, 16, 22};
constexpr Seconds kHour = 3600;

const HorseRow& typeOf(const Call& call, const Record& mount) {
  return found(call.tables().BasicHorse.find(mount["horse_id"]));
}

Cost trainingCost(const Call& call, const Record& mount, bool withIngots) {
  // Ingots cost the same at every level, while silver grows with it: a mount at level 30 costs
  // 3000.
  if (withIngots) return {.stone = call.config().horse_train_stone};
  return {.gold = kTrainingSilverPerLevel * mount["level"]};
}

/// A training for ingots is worth a level, one for silver half of it.
void trainOnce(Call& call, const Record& mount, bool withIngots) {
  call.charge(trainingCost(call, mount, withIngots));
  mount.add("train_number");
  // Read before the level goes up, because the same need is subtracted below.
  const Amount needed = call.tables().BasicExp[mount["level"]].horse_exp;
  // Half the need is rounded up so that two silver trainings always fill a level: a need of 101
  // gives 51 each, 102 in all, and 1 is carried over. The comparison uses the total after the
  // addition.
  if (mount.add("exp", withIngots ? needed : (needed + 1) / 2) < needed) return;
  mount.add("exp", -needed);
  mount.add("level");
}

/// A mount of one's own that no troop rides.
Record spareMount(const Call& call, Amount id) {
  const Record mount = call.me().horses().get(id);
  require(!call.me().isInUse(ObjectType::kHorse, id), Error::kInUse);
  return mount;
}

void getList(Call& call) {
  call.replyWhole(call.me().horses().wireList());
}

/// Trains every ridden mount up to the lord's level, as far as its trainings and the money reach.
void oneTrain(Call& call) {
  const bool withIngots = call.paysIngots();
  int times = 0;
  bool isShort = false;
  for (const Record& mount : call.me().horses().children()) {
    if (!call.me().isInUse(ObjectType::kHorse, mount["id"])) continue;
    // Both limits are read anew on each pass, since trainOnce changes the level and the count.
    while (mount["level"] < call.me().level() &&
           mount["train_number"] < call.config().horse_train_max.forVip(call.me().vip())) {
      const Cost cost = trainingCost(call, mount, withIngots);
      // Tested ahead of the charge, so that running short ends the training with a partial result
      // instead of failing the whole request.
      if (call.role()["gold"] < cost.gold || call.role()["stone"] < cost.stone) {
        isShort = true;
        // Leaves only this mount. A later one may still be affordable: 2500 silver is too little
        // at level 30, which costs 3000, but enough at level 20, which costs 2000.
        break;
      }
      trainOnce(call, mount, withIngots);
      ++times;
    }
  }
  call.role().add("horse_train_times", times);
  call.replyWhole({{"list", call.me().horses().wireList()},
                   {"add_times", times},
                   {"type", call.number("type")},
                   {"isTrain", isShort ? 1 : 0}});
}

void train(Call& call) {
  const Record mount = call.me().horses().get(call.number("id"));
  const bool withIngots = call.number("stone", 0, 1) == 1;
  // trainOnce tests neither this limit nor the level cap, so both must be checked before it is
  // called.
  require(mount["train_number"] < call.config().horse_train_max.forVip(call.me().vip()), Error::kNoTimesLeft);
  require(mount["level"] < call.me().level(), Error::kLevelTooLow);
  trainOnce(call, mount, withIngots);
  call.role().add("horse_train_times");
  call.replyFields(mount, {"id", "train_number"});
  call.reply("expInfo", Json{{"level", mount.text("level")}, {"exp", mount.text("exp")}});
}

/// A talent of the grades that mounts learn, by chance.
int randomTalent(Call& call) {
  // Talents already on the mount are not excluded, so a draw can repeat one or return the one
  // being replaced.
  const auto talents = call.tables().BasicGenius.where([](const GeniusRow& row) { return row.grade >= 1; });
  require(!talents.empty(), Error::kNotFound);
  return call.random().pick(talents)->id;
}

std::string talentField(int slot) {
  return "genius" + std::to_string(slot);
}

void replyTalent(Call& call, const Record& mount, int slot) {
  call.replyFields(mount, {"id"});
  call.reply("genius_index", slot);
  call.reply("genius_id", mount.text(talentField(slot)));
}

/// Opens the lowest empty slot, so that the learned talents never leave a gap.
void open(Call& call) {
  const Record mount = call.me().horses().get(call.number("id"));
  // The mount's type sets how many slots may open, but never beyond the last slot that is stored.
  const int most = std::min(typeOf(call, mount).genius_max, kTopTalentSlot);
  int slot = 2;
  while (slot <= most && mount[talentField(slot)] > 0) ++slot;
  // With a maximum of 3 and slot 2 filled, slot 3 opens; the next request reaches 4 and is refused
  // here, before any ingots are taken.
  require(slot <= most, Error::kAtLimit);
  call.charge({.stone = call.config().horse_genius_open});
  mount.set(talentField(slot), randomTalent(call));
  replyTalent(call, mount, slot);
}

void resetGenius(Call& call) {
  const Record mount = call.me().horses().get(call.number("id"));
  const int slot = call.number("index", 2, kTopTalentSlot);
  // Only a slot that already holds a talent can be redrawn; empty ones have to go through open,
  // with its own price.
  require(mount[talentField(slot)] > 0, Error::kNotAllowed);
  // Paying ingots neither needs nor uses up a free reset; the counter limits only the unpaid ones.
  if (call.number("stone", 0, 1) == 1) {
    call.charge({.stone = call.config().horse_genius_reset_stone});
  } else {
    require(call.role()["horse_genius_reset"] < call.config().horse_genius_reset_max, Error::kNoTimesLeft);
    call.role().add("horse_genius_reset");
  }
  mount.set(talentField(slot), randomTalent(call));
  replyTalent(call, mount, slot);
  call.replyFields(call.role(), {"horse_genius_reset"});
}

void resetAttribute(Call& call) {
  const Record mount = call.me().horses().get(call.number("id"));
  const int into = typeOf(call, mount).change_id;
  // A type without a valid counterpart in the table cannot be changed. Only the type id is
  // replaced, so level, experience and talents stay.
  require(call.tables().BasicHorse.find(into) != nullptr, Error::kNotAllowed);
  call.charge({.stone = call.config().horse_reset_attribute});
  mount.set("horse_id", into);
  call.replyFields(mount, {"id", "horse_id"});
}

/// The target takes the donor's level and experience and, for ingots, its talents; the donor is used up.
void inherit(Call& call) {
  const Amount donorId = call.number("id");
  const Amount targetId = call.number("target_id");
  const bool withTalents = call.number("type", 1, 2) == 2;
  require(donorId != targetId, Error::kNotAllowed);
  const Record target = call.me().horses().get(targetId);
  // The donor must not be ridden because it is consumed, whereas the target may be in use.
  const Record donor = spareMount(call, donorId);
  require(donor["level"] > target["level"], Error::kNotAllowed);
  if (withTalents) call.charge({.stone = kTalentInheritanceStone});
  target.set({{"level", donor["level"]}, {"exp", donor["exp"]}});
  if (withTalents) {
    // All three slots are overwritten, so a slot that is empty on the donor also replaces a talent
    // the target had.
    for (int slot = 2; slot <= kTopTalentSlot; ++slot) target.set(talentField(slot), donor.text(talentField(slot)));
    call.replyFields(target, {"genius2", "genius3", "genius4"});
  }
  // Comes last among the changes, as the donor's fields are still read above.
  call.consume(ObjectType::kHorse, donorId);
  call.reply("id", std::to_string(donorId));
  call.reply("target_id", std::to_string(targetId));
  call.replyFields(target, {"level"});
  call.reply("expInfo", target.text("exp"));
}

/// The moment of the latest renewal of the offers.
Seconds lastRenewal(const Call& call) {
  const Seconds midnight = call.world().midnight();
  // Before the first hour of the day the latest renewal was yesterday's last one: (24 - 22) hours
  // before midnight, which is 22:00.
  Seconds latest = midnight - (24 - kOfferHours[std::size(kOfferHours) - 1]) * kHour;
  // Relies on the hours standing in ascending order, as the last one that has passed wins. At
  // 11:00 both 4 and 10 match and 10 remains.
  for (const Seconds hour : kOfferHours) {
    if (midnight + hour * kHour <= call.now()) latest = midnight + hour * kHour;
  }
  return latest;
}

/// An offer of a type by chance: of any grade below the top, or of the top one.
void makeOffer(Call& call, const Record& offer, bool topGrade) {
  // An ordinary offer never shows the top grade, so such a mount comes only from a guaranteed
  // refresh. Types of grade 0 are left out of both draws.
  const auto types = call.tables().BasicHorse.where(
      [&](const HorseRow& row) { return topGrade ? row.grade >= kTopGrade : row.grade > 0 && row.grade < kTopGrade; });
  require(!types.empty(), Error::kNotFound);
  // A new offer is never taken for caught, also within the second of a catch.
  offer.set({{"horse_id", call.random().pick(types)->id},
             {"stamp", std::max(call.now(), offer["catch_stamp"] + 1)},
             {"made", call.now()}});
}

/// The lord's offer, renewed when a renewal hour has passed since it was made.
Record currentOffer(Call& call) {
  const Record offer = call.me().state("horse").child("offer");
  // The comparison uses the time of making, as the stamp may be set ahead of the clock. An offer
  // made at 9:59 is replaced from 10:00 on, and one made at 10:00 lasts until 16:00. Several
  // missed renewals yield just one new offer.
  if (!offer.exists() || offer["made"] < lastRenewal(call)) makeOffer(call, offer, false);
  return offer;
}

Json offerInfo(const Call& call, const Record& offer) {
  return Json{{"horse_id", offer.text("horse_id")},
              {"stamp", offer.text("stamp")},
              {"catch_stamp", offer.text("catch_stamp")},
              {"times", std::to_string(call.me().today("horse")["refreshes"])}};
}

void getCatchInfo(Call& call) {
  call.reply("info", offerInfo(call, currentOffer(call)));
}

void refresh(Call& call) {
  const Record offer = currentOffer(call);
  const Record today = call.me().today("horse");
  require(today["refreshes"] < call.config().horse_catch_refresh_by_vip.forVip(call.me().vip()), Error::kNoTimesLeft);
  call.charge({.stone = call.config().catch_refresh_req});
  today.add("refreshes");
  // The addition returns the new count, so with a threshold of 10 the tenth refresh is the
  // guaranteed one and the count restarts at 0. It is kept on the role, apart from the day's
  // refreshes, and renewals by the hour do not raise it.
  const bool guaranteed = call.role().add("twisted_horse_times") >= call.config().twisted_horse_times_get_a;
  if (guaranteed) call.role().set("twisted_horse_times", 0);
  makeOffer(call, offer, guaranteed);
  call.replyWhole(offerInfo(call, offer));
  call.replyFields(call.role(), {"twisted_horse_times"});
}

void catchHorse(Call& call) {
  const Record offer = currentOffer(call);
  require(offer["stamp"] > offer["catch_stamp"], Error::kAlreadyClaimed);
  call.grant(ObjectType::kHorse, static_cast<int>(offer["horse_id"]));
  // Making both stamps equal closes the offer, so a second catch is refused until a refresh or a
  // renewal makes a new one.
  offer.set("catch_stamp", offer["stamp"]);
  call.role().add("horse_catch_times");
  serveDaily(call, DailyAction::kMountCatch);
  call.replyFields(offer, {"catch_stamp"});
}

void release(Call& call) {
  Amount merit = 0;
  for (const int id : call.ids("id_str")) {
    // The grade is read before the mount is consumed. Releasing mounts of grades 2 and 3 adds 400
    // and 600, and the 1000 merit is granted once at the end.
    merit += kMeritPerGrade * typeOf(call, spareMount(call, id)).grade;
    call.consume(ObjectType::kHorse, id);
  }
  call.grant({.honour = merit});
}

}  // namespace

void addHorseCommands(Commands& commands) {
  commands.add("horse.getList", getList);
  commands.add("horse.one_train", oneTrain);
  commands.add("horse.train", train);
  commands.add("horse.open", open);
  commands.add("horse.resetGenius", resetGenius);
  commands.add("horse.reset_attribute", resetAttribute);
  commands.add("horse.inherit", inherit);
  commands.add("horse.getCatchInfo", getCatchInfo);
  commands.add("horse.refresh", refresh);
  commands.add("horse.catch_horse", catchHorse);
  commands.add("horse.free", release);
}

}  // namespace tripod::realm
