/*
 * Sets up the shared state and hands out characters by guid. Every list of characters goes through
 * `character`, so computer characters are created when first asked for and each one is caught up
 * before a caller sees it. Listing can therefore change the stored state.
 */
#include "realm/world.h"

#include "base/asset_loader.h"
#include "data/tables.h"
#include "model/calendar.h"
#include "realm/character.h"
#include "realm/config.h"
#include "realm/error.h"
#include "realm/rivals.h"

namespace tripod::realm {
namespace {

constexpr int kAnnouncementsKept = 10;

}  // namespace

World::World(Options options)
    : options_(std::move(options)), store_(options_.stateFile), random_(options_.seed), config_(defaultConfig()) {
  if (options_.clock == nullptr) options_.clock = &systemClock_;
  // Keeps the distance to the clock rather than a fixed time, so time runs on from the chosen
  // start: clock 1000 and start 5000 give 4000. The clock must be set before this.
  if (options_.now) offset_ = *options_.now - options_.clock->now();
  if (options_.tables == nullptr) {
    ownTables_ = std::make_unique<Tables>(AssetLoader(), log_);
    options_.tables = ownTables_.get();
  }
}

// Defined here because `ownTables_` needs the complete `Tables` type to delete it.
World::~World() = default;

Seconds World::midnight() const {
  return midnightOf(now());
}

Feed World::marquee() {
  return Feed(*this, "marquee", kAnnouncementsKept);
}

void World::announce(const std::string& text) {
  marquee().add({{"text", text}});
}

Character World::character(Guid guid) {
  Character character(*this, guid);
  // Only guids of rivals and the crowd are filled in on demand; an unknown player's guid falls
  // through to the refusal below.
  if (!character.role().exists()) {
    if (character.isRival()) createRival(character);
    if (isCrowdGuid(guid)) createCrowdMember(character);
  }
  require(character.role().exists(), Error::kNoSuchCharacter);
  character.catchUp();
  return character;
}

std::vector<Character> World::rivals() {
  std::vector<Character> all;
  for (Guid guid = 1; guid <= kRivalCount; ++guid) all.push_back(character(guid));
  return all;
}

std::vector<Character> World::crowd() {
  std::vector<Character> all;
  for (Guid guid = kFirstCrowdGuid; guid < kFirstCrowdGuid + kCrowdCount; ++guid) all.push_back(character(guid));
  return all;
}

std::vector<Character> World::computers() {
  std::vector<Character> all = rivals();
  for (const Character& member : crowd()) all.push_back(member);
  return all;
}

std::vector<Character> World::players() {
  std::vector<Character> all;
  // A copy, so the loop doesn't depend on the stored document while `character` may change the
  // store.
  const Json guidsByName = shared("names").json();
  for (const auto& [name, guid] : guidsByName.fields()) all.push_back(character(guid.toInt64()));
  return all;
}

std::vector<Character> World::characters() {
  std::vector<Character> all = rivals();
  for (const Character& player : players()) all.push_back(player);
  return all;
}

}  // namespace tripod::realm
