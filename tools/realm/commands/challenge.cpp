/*
 * Runs the rings that lords hold for prize silver. The rings and the time of the last look live in
 * the world's shared `challenge` record. Both commands call `settle` first, which pays out
 * finished holds and plays the computers' moves since that look, so the rings catch up on request.
 * `challenge` then takes a free ring or fights its holder, and a ring changes hands through
 * `hold`.
 */
#include <fmt/core.h>

#include "data/fields.h"
#include "model/config.h"
#include "model/role_leitai.h"
#include "realm/commands.h"
#include "realm/fights.h"
#include "realm/mailbox.h"

namespace tripod::realm {
namespace {

struct Tier {
  /// The highest lord's level that may fight for its rings.
  int levelLimit;
  // Charged for each accepted challenge, whether it is won or lost and even if the ring is free.
  Amount fee;
  Amount prize;
};
// Tiers are numbered from 1 in `catalog`, so tier 2 is entry 1: lords up to level 45, fee 3000,
// prize 30000.
constexpr Tier kTiers[] = {{30, 1000, 10000}, {45, 3000, 30000}, {60, 6000, 60000}, {999, 10000, 100000}};
constexpr int kRingsPerTier = 6;
/// The share of free rings that the computers take whenever the rings are looked at.
constexpr double kTakenChance = 0.6;
/// How often a computer challenges a ring that a player holds, at most.
constexpr Seconds kAttackInterval = 1800;
constexpr double kAttackChance = 0.5;
constexpr Amount kExpPerLevel = 2;

Record ringsOf(World& world) {
  return world.shared("challenge").child("rings");
}

// Fills the rings once. A world that already has some keeps them, with the `fee` and `reward`
// stored at that time. Ids run on across the tiers, so tier 2 has rings 7 to 12.
void createRings(World& world) {
  const Record rings = ringsOf(world);
  if (rings.size() > 0) return;
  int id = 0;
  for (int tier = 1; tier <= static_cast<int>(std::size(kTiers)); ++tier) {
    for (int ring = 0; ring < kRingsPerTier; ++ring) {
      ++id;
      rings.child(id).set({{"id", id},
                           {"catalog", tier},
                           {"reward", kTiers[tier - 1].prize},
                           {"fee", kTiers[tier - 1].fee},
                           {"playerguid", 0},
                           {"win", 0},
                           {"time", 0}});
    }
  }
}

// Starts a new hold with no defences won. `id`, `catalog` and `reward` are left alone here because
// they belong to the ring and not to its holder.
void hold(const Record& ring, const Character& holder, Seconds since) {
  ring.set({{"playerguid", holder.guid()},
            {"char_name", holder.name()},
            {"hero_id", holder.headHero()},
            {"hero_level", holder.level()},
            {"win", 0},
            {"time", since}});
}

void release(const Record& ring) {
  ring.set({{"playerguid", 0}, {"char_name", ""}, {"hero_id", 0}, {"hero_level", 0}, {"win", 0}, {"time", 0}});
}

Ring ringOf(const Record& ring) {
  return readRecord<Ring>(ring.json());
}

/// A player who loses his ring early is paid the share of its prize that he has held it for.
void payBeaten(World& world, const Record& ring, const Config& config) {
  const Ring held = ringOf(ring);
  if (held.playerguid <= 0) return;
  const Character holder = world.character(held.playerguid);
  if (holder.isComputer()) return;
  // At least 1, as the period divides the share below.
  const Seconds period = std::max<Seconds>(config.challenge_occupy_stamp, 1);
  // Multiplying before dividing matters, since a part of the period divided by the whole would
  // round down to 0. A prize of 10000 held for 7200 of 28800 seconds gives 2500.
  const Amount share = held.prizeAt(config, world.now()) * held.heldAt(config, world.now()) / period;
  if (share <= 0) return;
  postMail(holder, "擂台失守", fmt::format("主公守擂期间被击败，获得部分守擂奖金{}银两。", share),
           Reward{.gold = share}.text());
}

/// A computer fit for the tier, by chance.
std::optional<Character> computerFor(World& world, int tier) {
  // The tier sets only an upper limit, so members far below it may be picked too. The caller must
  // pass a tier from 1 on and expect no result when nobody fits.
  std::vector<Character> fit;
  for (const Character& member : world.crowd()) {
    if (member.level() <= kTiers[tier - 1].levelLimit) fit.push_back(member);
  }
  if (fit.empty()) return std::nullopt;
  return world.random().pick(fit);
}

/// Pays the rings held for the whole period, lets computers take free rings, at some moment since they were last
/// looked at, and challenge the rings that players hold.
void settle(const Call& call) {
  World& world = call.world();
  const Config& config = call.config();
  createRings(world);
  const Record state = world.shared("challenge");
  // The first look has no earlier one to count from, so it acts as if a whole period had passed.
  const Seconds last = state["looked"] > 0 ? state["looked"] : call.now() - config.challenge_occupy_stamp;
  state.set("looked", call.now());

  for (const Record& ring : ringsOf(world).children()) {
    const Ring held = ringOf(ring);
    if (held.playerguid > 0 && held.leftAt(config, call.now()) == 0) {
      const Character holder = world.character(held.playerguid);
      if (!holder.isComputer()) {
        const Amount prize = held.prizeAt(config, call.now());
        postMail(holder, "守擂成功", fmt::format("主公坚守擂台期满，获得全部守擂奖金{}银两。", prize),
                 Reward{.gold = prize}.text());
      }
      release(ring);
    }
    // Read afresh, because `release` may just have emptied the ring and `held` still shows the old
    // holder. A ring paid out above can so be taken again in the same pass.
    if (ringOf(ring).playerguid == 0) {
      if (!world.random().chance(kTakenChance) || last >= call.now()) continue;
      if (const auto taker = computerFor(world, held.catalog)) {
        // The offset is zero or negative: if the last look was 600 seconds ago, the hold begins
        // somewhere within those 600 seconds.
        hold(ring, *taker, world.random().between(static_cast<int>(last - call.now()), 0) + call.now());
      }
      continue;
    }
    const Character holder = world.character(ringOf(ring).playerguid);
    if (holder.isComputer() || call.now() - ring["attacked"] < kAttackInterval ||
        !world.random().chance(kAttackChance)) {
      continue;
    }
    // Stamped only once the chance has come up, so a roll that fails leaves the next look free to
    // try again without waiting out the interval.
    ring.set("attacked", call.now());
    const auto attacker = computerFor(world, held.catalog);
    if (!attacker) continue;
    if (fight(world, sideOf(*attacker), sideOf(holder)).attackerWon()) {
      // Must come before `hold`, which overwrites the holder and the start time that the share is
      // worked out from.
      payBeaten(world, ring, config);
      hold(ring, *attacker, call.now());
    } else {
      ring.add("win");
    }
  }
}

void getInfo(Call& call) {
  settle(call);
  call.reply("info", ringsOf(call.world()).wireList());
}

void challenge(Call& call) {
  settle(call);
  // Looked up after `settle`, which may have freed the ring or given it to someone else.
  const Record ring = ringsOf(call.world()).get(call.number("id", 1));
  const Ring held = ringOf(ring);
  const Tier& tier = kTiers[std::clamp(held.catalog, 1, static_cast<int>(std::size(kTiers))) - 1];
  require(call.me().level() <= tier.levelLimit, Error::kNotAllowed);
  require(held.playerguid != call.me().guid(), Error::kConditionNotMet);
  // The level and holder checks stand before this line, so a refused challenge costs nothing.
  call.charge({.gold = tier.fee, .hay = 1});
  call.reply("id", held.id);

  if (held.playerguid <= 0) {
    hold(ring, call.me(), call.now());
  } else {
    const Character holder = call.world().character(held.playerguid);
    const Replay replay = spar(call, sideOf(holder), kExpPerLevel * holder.level());
    call.replyWhole(replay.record()["retval"]);
    call.reply("win", replay.attackerWon() ? 1 : 0);
    if (replay.attackerWon()) {
      payBeaten(call.world(), ring, call.config());
      hold(ring, call.me(), call.now());
      call.role().add("leitai_win_times");
    } else {
      ring.add("win");
    }
  }
  // Taken from the record and not from `held`, which was read before the ring could change hands.
  call.reply("time", ring["time"]);
  call.reply("reward", ring["reward"]);
}

}  // namespace

void addChallengeCommands(Commands& commands) {
  commands.add("challenge.getInfo", getInfo);
  commands.add("challenge.fight", challenge);
}

}  // namespace tripod::realm
