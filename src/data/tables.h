#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/map_index.h"
#include "data/table.h"

namespace tripod {

class AssetLoader;
class Log;
class Random;
enum class ObjectType;
struct ObjectRow;

// clang-format off
struct HeroRow; struct HeroUpRow; struct HeroStarRow; struct HetiRow; struct ExpRow; struct FormationRow;
struct EquipRow; struct HorseRow; struct GeniusRow; struct SoldierRow;
struct SkillRow; struct MiceRow; struct SkillExpRow;
struct ItemRow;
struct ArenaRow; struct ArenaIntegralRow; struct ArenaRewardRow; struct LadderRewardRow;
struct CampExpRow; struct CampTaskRow; struct JuBaoPenRow; struct TongQueTaiRow;
struct JunTuanExpRow; struct JunTuanBossRow; struct JunTuanRewardRow; struct JunTuanShopRow; struct JunTuanSkillRow;
struct RewardRow; struct LevelRewardRow; struct DailyRewardRow;
struct QuestRow; struct QuestDailyRow;
struct BlackShopRow; struct StoneShopRow; struct OddsRow; struct VipRow; struct VipDescRow;
struct HelpNavRow; struct LevelUpNewRow;
struct MapRow; struct MapDescRow; struct MapDialogueRow;
// clang-format on

/// All static game data. To read a table, also include the header named above it.
/// Every table is addressed by the id or level itself: `BasicVip[role.vip]`, `BasicJuBaoPen[level]`.
class Tables {
 public:
  /// Empty tables.
  Tables();
  Tables(const AssetLoader& assets, Log& log);
  ~Tables();
  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;

  /// Reads every table from "data/<name>.json". A damaged patched table is reported and the shipped one used.
  /// Loading again, after a patch, ends all references to rows.
  void load(const AssetLoader& assets, Log& log);

  /// The row of an object type code and id; null for currencies and for ids without a row.
  const ObjectRow* findObject(ObjectType type, int id) const;
  /// The small picture of a hero type, or the default picture when the type has no row.
  std::string heroPicture(int heroId) const;
  /// The message of an error code; else a `fallback` that is not empty; else the unknown-error text with the code in
  /// parentheses.
  std::string errorText(const std::string& code, const std::optional<std::string>& fallback = std::nullopt) const;
  std::string errorText(int code, const std::optional<std::string>& fallback = std::nullopt) const;
  /// A family name followed by a given name from pool 1 or 2.
  std::string randomName(int pool, Random& random) const;

  // data/hero_rows.h
  Table<HeroRow> BasicHeros;
  Table<HeroUpRow> BasicHeroUp;
  Table<HeroStarRow, 0> BasicHeroStar;
  Table<HetiRow> BasicHeti;
  Table<ExpRow> BasicExp;
  Table<FormationRow> BasicTroops;

  // data/gear_rows.h
  Table<EquipRow> BasicEquip;
  Table<HorseRow> BasicHorse;
  Table<GeniusRow> BasicGenius;
  Table<SoldierRow> BasicSoldier;

  // data/skill_rows.h
  Table<SkillRow> BasicSkills;
  Table<MiceRow> BasicMice;
  Table<SkillExpRow> BasicSkillsExp;
  Table<SkillExpRow> BasicRoleSkillsExp;

  // data/item_rows.h
  Table<ItemRow> BasicItems;

  // data/arena_rows.h
  Table<ArenaRow> BasicArena;
  Table<ArenaIntegralRow> BasicArenaIntegral;
  Table<ArenaRewardRow> BasicArenaReward;
  Table<LadderRewardRow> BasicLadderReward;

  // data/camp_rows.h
  Table<CampExpRow> BasicCampExp;
  Table<CampTaskRow> BasicCampTask;
  Table<JuBaoPenRow, 0> BasicJuBaoPen;
  Table<TongQueTaiRow, 0> BasicTongQueTai;

  // data/legion_rows.h
  Table<JunTuanExpRow> BasicJunTuanExp;
  Table<JunTuanBossRow> BasicJunTuanBoss;
  Table<JunTuanRewardRow> BasicJunTuanReward;
  Table<JunTuanShopRow> BasicJunTuanShop;
  Table<JunTuanSkillRow> BasicJunTuanSkills;

  // data/reward_rows.h
  /// By catalogue, then position.
  Table<Table<RewardRow>> BasicRewards;
  /// By weekday (Sunday 0), then position.
  Table<Table<RewardRow>, 0> BasicDailyConsumeGift;
  Table<LevelRewardRow> BasicLevelReward;
  Table<DailyRewardRow> BasicDailyReward;

  // data/quest_rows.h
  Table<QuestRow> BasicQuest;
  Table<QuestDailyRow> BasicQuestDaily;

  // data/shop_rows.h
  Table<BlackShopRow> BasicBlackShop;
  Table<StoneShopRow> BasicStoneShop;
  Table<OddsRow> BasicOdds;
  Table<VipRow, 0> BasicVip;
  Table<VipDescRow> BasicVipDesc;

  // data/guide_rows.h
  Table<HelpNavRow> BasicHelpNav;
  Table<LevelUpNewRow> BasicLevelUpNew;

  // data/map_rows.h
  Table<MapRow> BasicMaps;
  Table<MapDescRow> BasicMapsDesc;
  Table<MapDialogueRow> BasicMapsDialogue;
  MapIndex BasicMapInfo;

  std::map<std::string, std::string> BasicErrorMsg;
  /// Two lists of given names, then the family names.
  Table<Table<std::string>> BasicFullnames;
};

}  // namespace tripod
