/*
 * Fills the static tables from JSON and answers lookups that span tables or need a fallback.
 * `load` gets each file through `readTableFile`, which checks the shape, and then turns the JSON
 * into typed rows. Most tables need only that, while the map index, the error messages and the
 * name pools have steps of their own at the end. The lookups change nothing and depend on `Table`
 * to handle keys without a row.
 */
#include "data/tables.h"

#include "base/asset_loader.h"
#include "base/log.h"
#include "base/random.h"
#include "data/arena_rows.h"
#include "data/camp_rows.h"
#include "data/fields.h"
#include "data/gear_rows.h"
#include "data/guide_rows.h"
#include "data/hero_rows.h"
#include "data/item_rows.h"
#include "data/legion_rows.h"
#include "data/map_rows.h"
#include "data/quest_rows.h"
#include "data/reward_rows.h"
#include "data/shop_rows.h"
#include "data/skill_rows.h"
#include "data/table_file.h"

namespace tripod {
namespace {

// The key of the family names in `BasicFullnames`; the given names have the keys before it.
constexpr int kFamilyNames = 3;
// The entry of `BasicErrorMsg` whose text stands in for codes without a message.
constexpr const char* kUnknownErrorCode = "4";

}  // namespace

// Defined here, like the destructor, because the header only declares the row types and vectors of
// them need the full types to be built or destroyed.
Tables::Tables() = default;

Tables::Tables(const AssetLoader& assets, Log& log) {
  load(assets, log);
}

Tables::~Tables() = default;

void Tables::load(const AssetLoader& assets, Log& log) {
  const auto file = [&](const char* name, TableShape shape) { return readTableFile(assets, log, name, shape); };
  // The type of the member selects the row type, and the assignment replaces the rows of an
  // earlier load.
  const auto read = [&]<class T>(const char* name, T& table, TableShape shape = TableShape::kRows) {
    table = readRecord<T>(file(name, shape));
  };

  // `kRowsById` matters where outside ids are the keys: `find` goes by position, so one gap in the
  // ids would make later ids return the wrong row.
  read("BasicHeros", BasicHeros, TableShape::kRowsById);
  read("BasicHeroUp", BasicHeroUp);
  read("BasicHeroStar", BasicHeroStar);
  read("BasicHeti", BasicHeti);
  read("BasicExp", BasicExp);
  read("BasicTroops", BasicTroops);
  read("BasicEquip", BasicEquip, TableShape::kRowsById);
  read("BasicHorse", BasicHorse, TableShape::kRowsById);
  read("BasicGenius", BasicGenius, TableShape::kRowsById);
  read("BasicSoldier", BasicSoldier, TableShape::kRowsById);
  read("BasicSkills", BasicSkills, TableShape::kRowsById);
  read("BasicMice", BasicMice, TableShape::kRowsById);
  read("BasicSkillsExp", BasicSkillsExp);
  read("BasicRoleSkillsExp", BasicRoleSkillsExp);
  read("BasicItems", BasicItems, TableShape::kRowsById);
  read("BasicArena", BasicArena);
  read("BasicArenaIntegral", BasicArenaIntegral);
  read("BasicArenaReward", BasicArenaReward);
  read("BasicLadderReward", BasicLadderReward);
  read("BasicCampExp", BasicCampExp);
  read("BasicCampTask", BasicCampTask, TableShape::kRowsById);
  read("BasicJuBaoPen", BasicJuBaoPen);
  read("BasicTongQueTai", BasicTongQueTai);
  read("BasicJunTuanExp", BasicJunTuanExp);
  read("BasicJunTuanBoss", BasicJunTuanBoss);
  read("BasicJunTuanReward", BasicJunTuanReward);
  read("BasicJunTuanShop", BasicJunTuanShop);
  read("BasicJunTuanSkills", BasicJunTuanSkills);
  read("BasicRewards", BasicRewards, TableShape::kListsOfRows);
  read("BasicDailyConsumeGift", BasicDailyConsumeGift, TableShape::kListsOfRows);
  read("BasicLevelReward", BasicLevelReward);
  read("BasicDailyReward", BasicDailyReward);
  read("BasicQuest", BasicQuest);
  read("BasicQuestDaily", BasicQuestDaily);
  read("BasicBlackShop", BasicBlackShop);
  read("BasicStoneShop", BasicStoneShop);
  read("BasicOdds", BasicOdds);
  read("BasicVip", BasicVip);
  read("BasicVipDesc", BasicVipDesc);
  read("BasicHelpNav", BasicHelpNav);
  read("BasicLevelUpNew", BasicLevelUpNew);
  read("BasicMaps", BasicMaps, TableShape::kRowsById);
  read("BasicMapsDesc", BasicMapsDesc);
  read("BasicMapsDialogue", BasicMapsDialogue);

  // Takes the rows just read, so it has to come after the read of `BasicMaps`.
  BasicMapInfo.init(BasicMaps);

  // The loop below only adds or overwrites, so without this a second load would keep messages that
  // the new file no longer has.
  BasicErrorMsg.clear();
  const Json messages = file("BasicErrorMsg", TableShape::kKeyed);
  for (const auto& [code, message] : messages.fields()) BasicErrorMsg[code] = message.toText();

  // Pools get their keys from their order in the file, which therefore decides what `kFamilyNames`
  // picks.
  BasicFullnames.rows.clear();
  const Json pools = file("BasicFullnames", TableShape::kRows);
  for (const Json& pool : pools.items()) BasicFullnames.rows.emplace_back(pool["list"].toTexts());
}

const ObjectRow* Tables::findObject(ObjectType type, int id) const {
  switch (type) {
    case ObjectType::kHero: return BasicHeros.find(id);
    case ObjectType::kEquip: return BasicEquip.find(id);
    case ObjectType::kHorse: return BasicHorse.find(id);
    case ObjectType::kSkill: return BasicSkills.find(id);
    case ObjectType::kSoldier: return BasicSoldier.find(id);
    case ObjectType::kItem: return BasicItems.find(id);
    case ObjectType::kMice: return BasicMice.find(id);
    // Covers `kNone`, gold, stone and honour, and also numbers from data that match no enumerator.
    default: return nullptr;
  }
}

std::string Tables::heroPicture(int heroId) const {
  // For an id without a row this calls `picture` on the placeholder row, so no null check is
  // needed.
  return BasicHeros[heroId].picture();
}

std::string Tables::errorText(const std::string& code, const std::optional<std::string>& fallback) const {
  if (const auto known = BasicErrorMsg.find(code); known != BasicErrorMsg.end()) return known->second;
  // A box never stands empty for a code.
  if (fallback && !fallback->empty()) return *fallback;
  const auto unknown = BasicErrorMsg.find(kUnknownErrorCode);
  // For code 99 this gives the unknown-error text followed by "(99)", or "(99)" alone when that
  // text is absent as well.
  return (unknown != BasicErrorMsg.end() ? unknown->second : "") + "(" + code + ")";
}

std::string Tables::errorText(int code, const std::optional<std::string>& fallback) const {
  return errorText(std::to_string(code), fallback);
}

std::string Tables::randomName(int pool, Random& random) const {
  const auto draw = [&](const Table<std::string>& names) { return names[random.between(1, names.size())]; };
  // Drawn in a statement of its own: within one sum the order of the two draws would be
  // unspecified, and the same random sequence could give different names.
  const std::string given = draw(BasicFullnames[pool]);
  return draw(BasicFullnames[kFamilyNames]) + given;
}

}  // namespace tripod
