/*
 * Runs the campaign: a player starts a stage, reports how the fight went, sweeps stages already
 * mastered, and claims or resets what a chapter allows. A fight takes two requests: startFight
 * takes the stamina and notes the stage in `open_fight`, and saveFight needs that note before it
 * pays out. Stars and chapter claims stay in the character's `map` state, fights are counted in
 * today's, and the role's `map` holds how far the player has come. chargeFights only checks the
 * count, so it is raised elsewhere: by a sweep at once, by a fight when it is won.
 */
#include <algorithm>
#include <numeric>

#include "base/numbers.h"
#include "base/text.h"
#include "combat/battle_record.h"
#include "combat/lineup.h"
#include "data/fields.h"
#include "data/map_rows.h"
#include "model/config.h"
#include "model/role_maps.h"
#include "realm/commands.h"
#include "realm/daily_quests.h"
#include "realm/stage_army.h"

namespace tripod::realm {
namespace {

constexpr Error kChapterNotPerfect{1701};
constexpr Error kNoOpenFight{1702};

/// The least share of the army's health that earns a second and a third star.
constexpr double kHealthForStar[] = {0.25, 0.55};
/// The share of its soldiers that a troop loses with all its health.
constexpr double kSoldiersAtRisk = 0.03;
/// The chance of a stage's first and second loot, once it has been won.
constexpr double kLootChance[] = {0.6, 0.15};
constexpr Seconds kWaitPerSweep = 60;
constexpr Amount kChapterStamina = 20;

/// A chapter's `stars` and `ap` are the child `chapter` of the group's state, its `battle_number` that of today's.
Json chapterRecord(const Character& character, int chapter) {
  const auto stages = static_cast<int>(character.world().tables().BasicMapInfo.getListByGroupID(chapter).size());
  const Record kept = character.state("map").child(chapter);
  FlagString stars = kept.flags("stars");
  NumberList fights = character.today("map").child(chapter).numbers("battle_number");
  // Writing the last entry back with its own value changes no result, but makes both lists reach
  // the chapter's last stage even if nothing has been stored for it yet.
  stars.set(stages, stars.digit(stages));
  fights.set(stages, fights.at(stages));
  return {{"stars", stars.text()}, {"battle_number", fights.text()}, {"ap", std::to_string(kept["ap"])}};
}

Json chaptersReached(const Character& character) {
  const int current = character.world().tables().BasicMapInfo.currentChapter(static_cast<int>(character.role()["map"]));
  Json chapters = Json::list();
  for (int chapter = 1; chapter <= current; ++chapter) chapters.push(chapterRecord(character, chapter));
  return chapters;
}

void getInfo(Call& call) {
  call.replyWhole(chaptersReached(call.me()));
}

void update(Call& call) {
  call.reply("list", chaptersReached(call.me()));
  call.replyFields(call.role(), {"map"});
}

// Zero means that the stage has never been won, since a win stores at least one star. The other
// methods rely on this to tell a first win and to find how far the player may go.
int starsOf(const Call& call, const MapRow& stage) {
  return call.me().state("map").child(stage.group_id).flags("stars").digit(stage.sort);
}

int fightsToday(const Call& call, const MapRow& stage) {
  return call.me().today("map").child(stage.group_id).numbers("battle_number").at(stage.sort);
}

void setFightsToday(const Call& call, const MapRow& stage, int fights) {
  call.me().today("map").child(stage.group_id).setNumber("battle_number", stage.sort, fights);
}

/// The stage that the request names. A treasure stage opens together with the stage before it.
const MapRow& requestedStage(const Call& call) {
  const MapRow& stage = found(call.tables().BasicMaps.find(call.number("map_id")));
  // With stage 7 as the furthest, a request for stage 8 passes whatever its type, and stage 9
  // passes only if it is a treasure stage.
  require(stage.id <= call.role()["map"] + (stage.isTreasure() ? 2 : 1), Error::kConditionNotMet);
  return stage;
}

void chargeFights(Call& call, const MapRow& stage, int fights) {
  // The fights asked for count in full: with 8 of 10 used, three more make 11 and are refused
  // before any stamina is taken.
  require(fightsToday(call, stage) + fights <= stage.battle_number, Error::kNoTimesLeft);
  // The stamina is widened to Amount before it is multiplied, so the product is not worked out in
  // a narrower type.
  call.charge({.action_point = Amount{stage.action_point} * fights});
  serveDaily(call, stage.type == StageType::kTreasure ? DailyAction::kTreasureFight : DailyAction::kStageFight, fights);
}

void replyProgress(Call& call, const MapRow& stage) {
  const Json chapter = chapterRecord(call.me(), stage.group_id);
  call.replyWhole({{"map_id", stage.id}, {"stars", chapter["stars"]}, {"battle_number", chapter["battle_number"]}});
}

/// A first win and a treasure stage bring all that the stage shows.
void dropLoot(const Call& call, const MapRow& stage, Ledger& ledger) {
  // This reads the stars from before the fight, so win must call it before it stores the new ones,
  // or a first win would no longer be sure of its loot.
  const bool isSure = stage.isTreasure() || starsOf(call, stage) == 0;
  // Loot past the end of kLootChance never drops, even on a sure win, because the loop ends with
  // the shorter of the two lists.
  for (std::size_t i = 0; i < std::min(stage.show_loots.size(), std::size(kLootChance)); ++i) {
    const RewardObject& loot = stage.show_loots[i];
    if (!isSure && !call.random().chance(kLootChance[i])) continue;
    ledger.grant(loot.type, loot.id, loot.type == ObjectType::kItem ? call.random().between(1, 2) : 1);
  }
}

void startFight(Call& call) {
  const MapRow& stage = requestedStage(call);
  chargeFights(call, stage, 1);
  // There is room for one open fight only: starting another stage replaces this id, and the
  // earlier fight can then no longer be saved.
  call.me().state("map").set("open_fight", stage.id);
  combat::BaseInfo sides{combat::sideOf(*call.me().player()),
                         stageArmy(call.tables(), stage, call.config().soldier_ratio)};
  combat::numberHeroes(sides);
  call.replyWhole({{"baseInfo", writeRecord(sides)}, {"map_id", stage.id}});
  // Without a name the client shows its other battlefield, the burning camp.
  if (stage.type == StageType::kPlain) call.reply("map_name", stage.name);
}

/// The share of its health that each hero has left, in the order of the troops. One that is not reported has fallen.
std::vector<double> reportedHealth(const Call& call) {
  // All shares begin at zero, which is what makes an unreported hero count as fallen.
  std::vector<double> shares(call.me().troops().size());
  for (const std::string& entry : split(call.body()["hp"].toText(), ",")) {
    const Table<double> numbers = parseNumbers(entry);
    // An entry holds the position, the health left and the full health: 2, 300 and 400 give the
    // second troop a share of 0.75.
    const int position = clampToInt(numbers[1]);
    // The position comes from the request, so it is checked before it becomes an index, and a full
    // health of zero or less is passed over before the division.
    if (position < 1 || position > std::ssize(shares) || numbers[3] <= 0) continue;
    shares[position - 1] = std::clamp(numbers[2] / numbers[3], 0.0, 1.0);
  }
  return shares;
}

void loseSoldiers(Call& call, const std::vector<double>& health) {
  std::vector<combat::SoldierLoss> losses;
  for (int sort = 1; sort <= std::ssize(health); ++sort) {
    const Record troop = call.me().troops().child(sort);
    // A troop of 100 soldiers whose hero has a fifth of its health left expects to lose 100 × 0.03
    // × 0.8 = 2.4. The random fraction added below turns that into 2 or 3, so small troops also
    // pay over many fights instead of having their losses rounded away each time.
    const double expected = static_cast<double>(troop["soldier_number"]) * kSoldiersAtRisk * (1 - health[sort - 1]);
    losses.push_back({static_cast<int>(troop["soldier_id"]), clampToInt64(expected + call.random().fraction())});
    troop.add("soldier_number", -losses.back().amount);
  }
  call.replyWhole({{"d_soldier_list", writeRecord(losses)}, {"troops", call.me().troops().wireList()}});
}

/// Moves past every stage that has been won, which may include a treasure stage that was taken early.
void advance(Call& call) {
  const MapIndex& index = call.tables().BasicMapInfo;
  int furthest = static_cast<int>(call.role()["map"]);
  // The chapter is taken before the loop moves `furthest`, so that the end of the method can tell
  // whether a new one has opened.
  const int chapter = index.currentChapter(furthest);
  while (index.getMapByID(furthest + 1) && starsOf(call, *index.getMapByID(furthest + 1)) > 0) ++furthest;
  // If stage 9 was won early and stage 8 has just been won, the loop goes from 7 through 8 to 9.
  // It stops at the first stage without stars or at the end of the table.
  call.role().set("map", furthest);
  call.reply("new_map", furthest);
  if (index.currentChapter(furthest) > chapter) call.reply("open_map", chapter + 1);
}

void win(Call& call, const MapRow& stage, int stars) {
  call.grant({.gold = stage.gold});
  // The call is also the ledger here, so the loot is granted through the call itself; a sweep
  // passes a separate ledger for each run.
  dropLoot(call, stage, call);
  call.addTroopExp(stage.exp);
  call.replyWhole({{"m_stars", stars}, {"add_exp", stage.exp}});
  setFightsToday(call, stage, fightsToday(call, stage) + 1);
  // The better result is kept, so a weaker repeat never lowers the stars. This must come before
  // advance, which looks for the stars of the stage just won.
  call.me().state("map").child(stage.group_id).setFlag("stars", stage.sort, std::max(stars, starsOf(call, stage)));
  advance(call);
}

/// The client's word for the outcome is taken, once for each fight that it has started. A skipped fight reports full
/// health, so it earns the stars that the stage has already.
void saveFight(Call& call) {
  const MapRow& stage = requestedStage(call);
  const Record state = call.me().state("map");
  require(state["open_fight"] == stage.id, kNoOpenFight);
  // Closing the fight here means that a second report of it finds no open fight and is refused.
  state.set("open_fight", 0);
  const bool skipped = call.body()["skip"].toInt() == 1;
  require(!skipped || starsOf(call, stage) > 0, Error::kConditionNotMet);

  const int result = call.number("result", 0, 1);
  const std::vector<double> health = reportedHealth(call);
  // Only a win brings rewards and uses up one of the day's fights. The loss of soldiers and the
  // combat counter below follow a defeat as well.
  if (result == 1) win(call, stage, skipped ? starsOf(call, stage) : starsFor(health));
  loseSoldiers(call, health);
  call.role().add("map_combat_times");
  call.reply("results", result);
  replyProgress(call, stage);
}

void sweep(Call& call) {
  const MapRow& stage = requestedStage(call);
  const int times = call.number("times", 1, RoleMaps::kMostSweeps);
  // Full stars also mean that the stage is no first win, so a plain stage rolls for its loot in
  // each run.
  require(starsOf(call, stage) == RoleMaps::kFullStars, Error::kConditionNotMet);
  require(call.now() >= call.role()["sweeping_stamp"], Error::kCoolingDown);
  chargeFights(call, stage, times);
  setFightsToday(call, stage, fightsToday(call, stage) + times);
  // The wait grows with the number of runs: five of them block the next sweep for 300 seconds.
  call.role().set("sweeping_stamp", call.now() + kWaitPerSweep * times);

  Json runs = Json::list();
  for (int i = 0; i < times; ++i) {
    // A ledger for each run keeps its loot apart, so the reply can list the runs one by one.
    Ledger run(call.me());
    dropLoot(call, stage, run);
    runs.push(run.fields());
  }
  call.grant({.gold = stage.gold * times});
  call.addTroopExp(stage.exp * times);
  // The experience and gold sent here are those of a single run, although the grants above cover
  // all of them.
  call.replyWhole({{"times", times}, {"add_exp", stage.exp}, {"add_gold", stage.gold}, {"inc_list", runs}});
  call.replyFields(call.role(), {"sweeping_stamp"});
  replyProgress(call, stage);
}

void clearSweepWait(Call& call) {
  // The price depends on the seconds still to wait, and a stamp of zero then passes the time check
  // in sweep.
  call.charge({.stone = RoleMaps::priceOfSweepWait(call.role()["sweeping_stamp"] - call.now())});
  call.role().set("sweeping_stamp", 0);
  call.replyFields(call.role(), {"sweeping_stamp"});
}

void takeChapterReward(Call& call) {
  const int chapter = call.number("map_big_id", 1, call.tables().BasicMapInfo.chapterCount());
  // One listed stage short of full stars refuses the whole reward, before the chapter is marked as
  // claimed.
  for (const MapRow* stage : call.tables().BasicMapInfo.getListByGroupIDNoType3(chapter)) {
    require(starsOf(call, *stage) == RoleMaps::kFullStars, kChapterNotPerfect);
  }
  call.me().state("map").child(chapter).claim("ap");
  call.restore(kActionPoint, kChapterStamina);
  call.reply("map_big_id", chapter);
}

void resetChallenges(Call& call) {
  const MapRow& stage = requestedStage(call);
  // A reset can be bought only once the day's fights are used up, so none that remain are thrown
  // away.
  require(stage.isTreasure() && fightsToday(call, stage) >= stage.battle_number, Error::kConditionNotMet);
  call.role().countUse("map_reset", call.config().map_reset_vip.forVip(call.me().vip()));
  call.charge({.stone = call.config().map_reset_req});
  setFightsToday(call, stage, 0);
  call.replyFields(call.role(), {"map_reset"});
  replyProgress(call, stage);
}

}  // namespace

// The shares are averaged over all troops, the fallen included: 1, 0.5 and 0 give 0.5, which
// passes the first threshold but not the second and earns two stars. With no troops the division
// gives no number, both comparisons fail, and one star remains.
int starsFor(const std::vector<double>& health) {
  const double share = std::accumulate(health.begin(), health.end(), 0.0) / static_cast<double>(health.size());
  return 1 + static_cast<int>(std::ranges::count_if(kHealthForStar, [&](double least) { return share >= least; }));
}

void addMapCommands(Commands& commands) {
  commands.add("map.getInfo", getInfo);
  commands.add("map.update", update);
  commands.add("map.combat_1", startFight);
  commands.add("map.save", saveFight);
  commands.add("map.sweeping", sweep);
  commands.add("map.clear_sweeping", clearSweepWait);
  commands.add("map.get_ap", takeChapterReward);
  commands.add("map.resetBattle", resetChallenges);
}

}  // namespace tripod::realm
