/*
 * Runs the player's camp: its deputies, the silver bowl, the merit tower, the tasks and the wild
 * mounts they turn up. The handlers share the `camp` record, which `campOf` fills with defaults
 * before use. A task passes through `doTask`: it takes an order, is attempted, pays and may bring
 * a mount if it succeeds, and gives way to the next one in either case. The bowl fills by the
 * clock, so its silver is worked out when it is emptied or upgraded.
 */
#include <algorithm>

#include <fmt/core.h>

#include "data/camp_rows.h"
#include "data/fields.h"
#include "data/gear_rows.h"
#include "data/hero_rows.h"
#include "data/map_rows.h"
#include "model/config.h"
#include "model/role_camp.h"
#include "realm/commands.h"
#include "realm/daily_quests.h"
#include "realm/fights.h"
#include "realm/guide.h"
#include "realm/mailbox.h"
#include "realm/stage_army.h"

namespace tripod::realm {
namespace {

constexpr int kTaskKinds = 5;
constexpr int kQuizOptions = 3;
/// The foes' power as a share of the player's.
constexpr double kRaidStrength = 0.5;
constexpr double kDuelStrength = 0.7;
/// The basic soldier type of each arm.
constexpr int kFoeSoldiers[] = {1, 3, 5};
constexpr Amount kTroopExpPerLevel = 12;

constexpr double kItemChance = 0.7;
/// The tower's first materials, and fostering pills.
constexpr int kTaskItems[] = {92, 95, 98, 110};
constexpr int kTasksPerWildMount = 6;
// Each entry is equally likely, so grade 2 comes three times in eight, grade 3 four times and
// grade 4 once.
constexpr int kWildGrades[] = {2, 2, 2, 3, 3, 3, 3, 4};
constexpr double kSilverCatchChance = 0.6;

constexpr int kDeputySlots = 8;
constexpr int kBowlLevelsPerVip = 5;
constexpr Seconds kMinute = 60;

Record campOf(const Character& character) {
  // The stamps start at the present. A bowl stamped 0 would pay for all the time since the epoch.
  return character.state("camp").withDefaults({{"level", 1},
                                               {"exp", 0},
                                               {"fujiang", "0 0 0 0 0 0 0 0"},
                                               {"gw_id", 1},
                                               {"gw_stamp", character.world().now()},
                                               {"gw_horse", 0},
                                               {"jbp_level", 0},
                                               {"jbp_gold", 0},
                                               {"jbp_stamp", character.world().now()},
                                               {"tqt_level", 0}});
}

/// The tower's merit of the day comes by mail, once.
void sendTowerMerit(const Call& call, const Record& camp) {
  const TongQueTaiRow* row = call.tables().BasicTongQueTai.find(camp["tqt_level"]);
  // The day's record carries the mark, so the mail can go out again tomorrow, and a tower without
  // merit sends none.
  if (!row || row->honour <= 0 || call.me().today("camp")["merit"] != 0) return;
  call.me().today("camp").set("merit", 1);
  postMail(call.me(), "铜雀台", fmt::format("铜雀台今日产出功勋{}，请主公查收。", row->honour),
           Reward{.honour = row->honour}.text());
}

void getInfo(Call& call) {
  const Record camp = campOf(call.me());
  sendTowerMerit(call, camp);
  call.replyWhole(camp.wire());
}

/// A hero joins the camp in an open slot; he may stand neither in a troop nor in another slot.
void appoint(Call& call, bool replacing) {
  const Record camp = campOf(call.me());
  const int slot = call.number("index", 1, kDeputySlots);
  const int id = call.number("id", 1);
  require(call.config().camp_fujiang_open_req[slot] <= camp["level"], Error::kLevelTooLow);
  // The result is not used: the call is there to check that the player has this hero.
  call.me().heros().get(id);
  require(!call.me().isInUse(ObjectType::kHero, id), Error::kInUse);
  NumberList deputies = camp.numbers("fujiang");
  // The one function serves two commands: adding needs an empty slot, replacing needs a filled
  // one.
  require((deputies.at(slot) != 0) == replacing, Error::kConditionNotMet);
  // Writing the eighth number back to its own place brings a shorter list to full length before
  // the chosen slot is set.
  deputies.set(kDeputySlots, deputies.at(kDeputySlots));
  deputies.set(slot, id);
  camp.set("fujiang", deputies.text());
  call.replyFields(camp, {"fujiang"});
}

/// The silver made since the stamp, in whole minutes at the bowl's present rate; the minute begun goes on counting.
void bankBowl(const Call& call, const Record& camp) {
  const Seconds stamp = camp["jbp_stamp"];
  const Seconds held = std::max<Seconds>(call.now() - stamp, 0);
  const Amount rate = call.tables().BasicJuBaoPen[camp["jbp_level"]].gold;
  // Whole minutes are counted before the rate is applied. After 150 seconds at a rate of 10, the
  // bowl gains 20 and the stamp is set 30 seconds back.
  camp.set({{"jbp_gold", camp["jbp_gold"] + held / kMinute * rate}, {"jbp_stamp", call.now() - held % kMinute}});
}

void collectBowl(Call& call) {
  const Record camp = campOf(call.me());
  // The silver since the last stamp is added first, then everything is paid out and the store
  // emptied.
  bankBowl(call, camp);
  call.grant({.gold = camp["jbp_gold"]});
  camp.set("jbp_gold", 0);
  call.replyFields(camp, {"jbp_gold", "jbp_stamp"});
}

void upgradeBowl(Call& call) {
  const Record camp = campOf(call.me());
  const int level = static_cast<int>(camp["jbp_level"]);
  const auto& levels = call.tables().BasicJuBaoPen;
  require(level < levels.lastKey(), Error::kAtLimit);
  // Each VIP level allows five levels of the bowl, so VIP 2 can bring it to 10 and VIP 0 cannot
  // raise it at all.
  require(level < call.me().vip() * kBowlLevelsPerVip, Error::kVipTooLow);
  // The time up to now must be banked before the level changes, or it would be paid at the new
  // rate.
  bankBowl(call, camp);
  call.charge({.stone = levels[level].req_stone});
  Reward items = levels[level].reward;
  // Only the items of the row are granted here, so the currencies are cleared in a copy and the
  // table keeps its values.
  items.gold = items.stone = items.honour = 0;
  call.grant(items);
  camp.set("jbp_level", level + 1);
  call.replyFields(camp, {"jbp_level", "jbp_gold", "jbp_stamp"});
}

void upgradeTower(Call& call) {
  const Record camp = campOf(call.me());
  const int level = static_cast<int>(camp["tqt_level"]);
  const auto& levels = call.tables().BasicTongQueTai;
  require(level < levels.lastKey(), Error::kAtLimit);
  // The row of the present level holds the price and the camp level needed for the next step.
  const TongQueTaiRow& row = levels[level];
  require(camp["level"] >= row.req_camp_level, Error::kLevelTooLow);
  call.charge({.gold = row.req_gold, .items = row.req_item});
  camp.set("tqt_level", level + 1);
  call.replyFields(camp, {"tqt_level"});
}

void getRank(Call& call) {
  std::vector<CampRankEntry> rank;
  for (const Character& character : call.world().characters()) {
    // A rival's camp level is derived from his own level instead of a camp record: level 60 gives
    // 13.
    const int level = character.isRival() ? 1 + character.level() / 5 : static_cast<int>(campOf(character)["level"]);
    rank.push_back({character.guid(), character.name(), level, character.level(), character.icon()});
  }
  std::ranges::stable_sort(rank, std::greater(), &CampRankEntry::level);
  call.replyWhole(writeRecord(rank, Numbers::kAsText));
}

const CampTaskRow& presentTask(const Call& call) {
  return found(call.tables().BasicCampTask.find(campOf(call.me())["gw_id"]));
}

bool isFight(CampTaskType type) {
  return type == CampTaskType::kBattle || type == CampTaskType::kSecondBattle;
}

/// The five kinds of task come in turn, but the guide's lesson sends troops, so before it only fights are dealt.
void dealNextTask(Call& call) {
  // Kinds are numbered from 1, so kind 3 leads to 4 and kind 5 back to 1. The present task must
  // still be in the record when this runs.
  auto kind = static_cast<CampTaskType>(static_cast<int>(presentTask(call).type) % kTaskKinds + 1);
  if (awaitsCampLesson(call.me()) && !isFight(kind)) kind = CampTaskType::kBattle;
  const auto tasks = call.tables().BasicCampTask.where([&](const CampTaskRow& task) { return task.type == kind; });
  const Record camp = campOf(call.me());
  camp.set({{"gw_id", call.random().pick(tasks)->id}, {"gw_stamp", call.now()}});
  call.replyFields(camp, {"gw_id", "gw_stamp"});
}

/// As many of the task's figure as the player has troops.
combat::Side foesOf(const Call& call, const CampTaskRow& task) {
  const HeroRow& foe =
      found(call.tables().BasicHeros.firstWhere([&](const HeroRow& row) { return row.icon == task.npc_id; }));
  const double strength = task.type == CampTaskType::kBattle ? kRaidStrength : kDuelStrength;
  MapRow band{.id = task.id,
              .name = foe.name,
              .icon = foe.icon,
              .power = static_cast<Amount>(static_cast<double>(call.role()["power"]) * strength),
              .level = call.me().level()};
  // The soldier type is drawn once and the same foe is copied for each troop, so the whole band
  // fights with one arm.
  band.foes.assign(call.me().troops().size(), {foe.id, foe.icon, call.random().pick(kFoeSoldiers), foe.name});
  return stageArmy(call.tables(), band, call.config().soldier_ratio);
}

bool fightTask(Call& call, const CampTaskRow& task) {
  // `foesOf` scales the foes from the stored power, so that figure is brought up to date first. At
  // a power of 10000 a battle has foes of 5000 and a second battle foes of 7000.
  call.me().updatePower();
  const Replay replay = spar(call, foesOf(call, task), kTroopExpPerLevel * call.me().level());
  call.replyWhole({{"result", replay.record()}, {"b_update", replay.attackerWon() ? 1 : 0}});
  return replay.attackerWon();
}

bool answerQuiz(Call& call, const CampTaskRow& task) {
  // The right option follows from the task's id: 7 % 3 + 1 makes it the second. The reply's
  // `question` is 0 for a right answer.
  const bool right = call.number("answer", 1, kQuizOptions) == task.id % kQuizOptions + 1;
  call.reply("question", right ? 0 : 1);
  return right;
}

bool attempt(Call& call, const CampTaskRow& task) {
  if (task.type == CampTaskType::kQuiz) return answerQuiz(call, task);
  if (isFight(task.type)) return fightTask(call, task);
  // The remaining kinds have nothing to win or lose and always succeed.
  return true;
}

void payTask(Call& call) {
  const Record camp = campOf(call.me());
  auto info = readRecord<CampInfo>(camp.json());
  const TaskGains& base = call.config().camp_gw_get;
  // Honour and experience are both worked out before the level can rise, so the task is paid at
  // the level it was done at.
  call.grant({.honour = info.taskHonour(base)});
  if (call.random().chance(kItemChance)) {
    call.grant(ObjectType::kItem, call.random().pick(kTaskItems), call.random().between(1, 3));
  }

  call.reply("add_camp_exp", info.taskExp(base));
  info.exp += info.taskExp(base);
  // What is left over carries on, through several levels if it is enough: 90 + 30 where 100 are
  // needed gives the next level with 20. At the last level the experience just adds up.
  const auto& levels = call.tables().BasicCampExp;
  while (info.level < levels.lastKey() && info.exp >= levels[info.level].exp) info.exp -= levels[info.level++].exp;
  camp.set({{"level", info.level}, {"exp", info.exp}});
  call.replyFields(camp, {"level", "exp"});
}

void turnUpWildMount(Call& call) {
  const Record camp = campOf(call.me());
  // The task is counted even while a mount is waiting. Every sixth one brings a mount, and if the
  // last is still there, that chance passes.
  if (camp.add("tasks_done") % kTasksPerWildMount != 0 || camp["gw_horse"] > 0) return;
  // The grade is drawn before the mount, so the number of mounts in a grade does not change how
  // often it comes.
  const int grade = call.random().pick(kWildGrades);
  const auto wild =
      call.tables().BasicHorse.where([&](const HorseRow& horse) { return horse.index > 0 && horse.grade == grade; });
  camp.set("gw_horse", call.random().pick(wild)->id);
  call.replyFields(camp, {"gw_horse"});
}

void doTask(Call& call) {
  const CampTaskRow& task = presentTask(call);
  // The order is spent and the daily quest served before the attempt, so a lost fight or a wrong
  // answer counts as well.
  call.charge({.order = CampInfo::kOrdersPerTask});
  serveDaily(call, DailyAction::kCampTask);
  call.replyWhole({{"type", static_cast<int>(task.type)}, {"old_gw_id", task.id}});
  if (attempt(call, task)) {
    payTask(call);
    turnUpWildMount(call);
  }
  // This comes last because it replaces the task in the record, and a failed task is replaced too.
  dealNextTask(call);
}

void refuseTask(Call& call) {
  // Ingots buy the next kind of task at once, with no pay and no step towards a wild mount.
  call.charge({.stone = call.config().gw_refuse_req_stone});
  dealNextTask(call);
}

/// Ingots never fail. A failure takes half of the silver, so `dec_gold` is also the half that is given back.
void catchWildMount(Call& call) {
  const Record camp = campOf(call.me());
  const HorseRow& horse = found(call.tables().BasicHorse.find(camp["gw_horse"]));
  const CatchPrices& prices = call.config().horse_catch_req[horse.grade];
  const bool withIngots = call.paysIngots();
  // The full price must be in hand even though a failure takes only half, so a player with half
  // the silver cannot try his luck.
  require(withIngots || call.role()["gold"] >= prices.gold, Error::kNoGold);
  const bool caught = withIngots || call.random().chance(kSilverCatchChance);
  // The half is a whole number: of 1001 silver a failure takes 500.
  call.charge(withIngots ? Cost{.stone = prices.stone} : Cost{.gold = caught ? prices.gold : prices.gold / 2});
  if (caught) call.grant(ObjectType::kHorse, horse.id);
  // The mount is gone whether or not it was caught, so there is one try for each.
  camp.set("gw_horse", 0);
  call.replyWhole({{"gw_horse", 0}, {"bOk", caught ? 1 : 0}});
}

}  // namespace

void addCampCommands(Commands& commands) {
  commands.add("camp.getInfo", getInfo);
  commands.add("camp.getRank", getRank);
  commands.add("camp.add_fujiang", [](Call& call) { appoint(call, false); });
  commands.add("camp.change_fujiang", [](Call& call) { appoint(call, true); });
  commands.add("camp.jubaopen_get", collectBowl);
  commands.add("camp.jubaopen_up", upgradeBowl);
  commands.add("camp.tongquetai_up", upgradeTower);
  commands.add("camp.gw", doTask);
  commands.add("camp.gw_refuse", refuseTask);
  commands.add("camp.horse_catch", catchWildMount);
}

}  // namespace tripod::realm
