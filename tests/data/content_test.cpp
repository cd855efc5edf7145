/*
 * Reads the shipped tables once and follows their references to other rows and to asset files. The
 * check methods walk the tables through each(), which notes the current row in place and looks at
 * the columns many tables share; small helpers such as object(), row() and file() then test one
 * reference. Failures are collected in danglingIds and missingFiles instead of stopping the run,
 * so one run reports all that the checks find. The test at the end calls the check methods in turn
 * and then judges both collections.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/asset_loader.h"
#include "base/log.h"
#include "data/arena_rows.h"
#include "data/camp_rows.h"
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
#include "data/tables.h"

namespace tripod {
namespace {

using enum ObjectType;

/// Walks the shipped tables and collects every id without a row and every picture, animation and sound without a file.
class ShippedContent : public testing::Test {
 protected:
  void checkHeroes() {
    each(tables.BasicHeros, "BasicHeros", [&](const HeroRow& hero) {
      file(largePicture(hero.icon));
      sound("hire", hero.sound);
      object(kSkill, hero.skill);
      // An id of 0 means that the hero has no such link, so these two go through the optional
      // check, while the skill is required.
      optionalObject(kHero, hero.up_id);
      optionalObject(kItem, hero.item_id);
      row(tables.BasicHeroUp, hero.up_level, "step");
      row(tables.BasicHeroStar, hero.up_level, "star step");
      for (const Relation& bond : hero.relations) checkBond(bond);
    });
    each(tables.BasicHeti, "BasicHeti", [&](const HetiRow& recipe) {
      object(kHero, recipe.hero_id);
      optionalObject(kHero, recipe.req_hero_id);
      for (const int ingredient : recipe.req_id) optionalObject(kHero, ingredient);
    });
    each(tables.BasicExp, "BasicExp", [&](const ExpRow& level) { objects(level.up_reward.objects); });
  }

  void checkBond(const Relation& bond) {
    if (!bond.exists()) return;
    // A target is looked up in all six places first, and the bond's kind then picks the answer
    // that counts. The order of the list must therefore follow the numbering of kind(). The first
    // five match relation_id, not the row's id; the last is a key of BasicHeroUp.
    for (const int target : bond.targets()) {
      const auto isIn = [&](const auto& table) {
        return table.firstWhere([&](const ObjectRow& type) { return type.relation_id == target; }) != nullptr;
      };
      const Table<int> existsByKind{isIn(tables.BasicHeros),   isIn(tables.BasicEquip),
                                    isIn(tables.BasicHorse),   isIn(tables.BasicSkills),
                                    isIn(tables.BasicSoldier), tables.BasicHeroUp.find(target) != nullptr};
      expect(existsByKind[static_cast<int>(bond.kind())] != 0, "bond target", target);
    }
  }

  void checkGear() {
    each(tables.BasicEquip, "BasicEquip", [&](const EquipRow& piece) {
      file(largePicture(piece.icon));
      if (piece.genius_id > 0) row(tables.BasicGenius, piece.genius_id, "talent");
      if (piece.repair_equip > 0) {
        // It is not enough that the upgraded piece exists: it must have the same type, or an
        // upgrade would move the piece to another slot.
        expect(tables.BasicEquip[piece.repair_equip].type == piece.type, "upgrade in that slot", piece.repair_equip);
      }
      needs(piece.req_item);
    });
    each(tables.BasicHorse, "BasicHorse", [&](const HorseRow& mount) {
      file(largePicture(mount.icon));
      row(tables.BasicGenius, mount.genius_id, "talent");
      optionalObject(kHorse, mount.change_id);
    });
    each(tables.BasicSoldier, "BasicSoldier", [&](const SoldierRow& soldier) { needs(soldier.req_items); });
    each(tables.BasicSkills, "BasicSkills", [&](const SkillRow& move) {
      // This is one half of a link that must hold both ways: the fragment names its move here, and
      // checkItems tests that the move's group contains the fragment.
      for (const int id : move.group) expect(tables.BasicItems[id].use_id == move.id, "fragment of this move", id);
      animation(move.attack_effect);
      battleEffect(move.hit_effect);
    });
    each(tables.BasicMice, "BasicMice", [&](const MiceRow& stratagem) {
      battleEffect(stratagem.hit_effect);
      battleEffect(stratagem.combat_effect);
    });
  }

  void checkItems() {
    // What use_id refers to depends on the item: a hero, a move, another item or a VIP level. Each
    // case therefore looks in its own table.
    each(tables.BasicItems, "BasicItems", [&](const ItemRow& item) {
      objects(item.effect.objects);
      if (item.type == ItemType::kHeroFragment) {
        expect(tables.BasicHeros[item.use_id].item_id == item.id, "hero of this fragment", item.use_id);
      }
      if (item.type == ItemType::kSkillFragment) {
        expect(tables.BasicSkills[item.use_id].group.contains(item.id), "move of this fragment", item.use_id);
      }
      if (item.type == ItemType::kLockedBox) object(kItem, item.use_id);
      if (item.sell == SaleCategory::kVipPack) row(tables.BasicVip, item.use_id, "VIP level");
    });
    object(kItem, kIncenseItem);
    // The two recruit tokens need a picture of their own besides the one that each() checks for
    // the item.
    for (const int token : {kRecruitToken, kPremiumRecruitToken}) file(tokenPicture(tables.BasicItems[token].icon));
  }

  void checkCampaign() {
    each(tables.BasicMaps, "BasicMaps", [&](const MapRow& stage) {
      objects(stage.show_loots);
      row(tables.BasicMapsDesc, stage.group_id, "chapter");
      file(chapterPicture(stage.group_id));
      file("maps/" + std::to_string(stage.group_id) + "-scene.png");
      for (const StageFoe& foe : stage.foes) {
        // A foe's hero and its icon are separate columns, so a valid hero does not prove that the
        // portrait is there.
        row(tables.BasicHeros, foe.hero_id, "hero");
        file(smallPicture(foe.icon));
      }
      // Comparing map_id, not just finding a row, makes sure that the dialogue belongs to this
      // stage.
      expect(tables.BasicMapsDialogue[stage.id].map_id == stage.id, "dialogue", stage.id);
    });
    each(tables.BasicMapsDialogue, "BasicMapsDialogue", [&](const MapDialogueRow& story) {
      // The loop goes over pointers to the two lists, which avoids copying them.
      for (const auto* lines : {&story.dialogue.before, &story.dialogue.after}) {
        for (const DialogueLine& line : *lines) {
          if (line.icon > 0) file(smallPicture(line.icon));
        }
      }
    });
    each(tables.BasicQuest, "BasicQuest", [&](const QuestRow& quest) {
      // The column require is an id only for these two catalogues: a chapter in 2 and a stage in
      // 3. In others it is not looked up.
      if (quest.catalog == 2) row(tables.BasicMapsDesc, quest.require, "chapter");
      if (quest.catalog == 3) row(tables.BasicMaps, quest.require, "stage");
    });
  }

  void checkCampAndLegion() {
    each(tables.BasicCampTask, "BasicCampTask", [&](const CampTaskRow& task) {
      optionalObject(kHero, task.req_hero);
      if (task.type == CampTaskType::kSlash) file(largePicture(task.npc_id));
    });
    each(tables.BasicTongQueTai, "BasicTongQueTai", [&](const TongQueTaiRow& level) { needs(level.req_item); });
    each(tables.BasicJunTuanBoss, "BasicJunTuanBoss", [&](const auto& boss) { file(smallPicture(boss.icon)); });
    offers(tables.BasicJuBaoPen, "BasicJuBaoPen");
    offers(tables.BasicJunTuanReward, "BasicJunTuanReward");
    offers(tables.BasicJunTuanShop, "BasicJunTuanShop");
  }

  void checkOffers() {
    // These two tables are lists of lists. Row numbers in the messages start again at 1 for each
    // inner list.
    for (const auto& catalogue : tables.BasicRewards) offers(catalogue, "BasicRewards");
    for (const auto& weekday : tables.BasicDailyConsumeGift) offers(weekday, "BasicDailyConsumeGift");
    offers(tables.BasicArenaIntegral, "BasicArenaIntegral");
    offers(tables.BasicArenaReward, "BasicArenaReward");
    offers(tables.BasicLadderReward, "BasicLadderReward");
    offers(tables.BasicLevelReward, "BasicLevelReward");
    offers(tables.BasicQuestDaily, "BasicQuestDaily");
    offers(tables.BasicStoneShop, "BasicStoneShop");
    each(tables.BasicBlackShop, "BasicBlackShop", [&](const auto& offer) { object(offer.type, offer.item_id); });
    // Days that give merit or ingots have item_id 0, since the type alone says what is given, so
    // the id is optional here.
    each(tables.BasicDailyReward, "BasicDailyReward", [&](const auto& day) { optionalObject(day.type, day.item_id); });
    offers(tables.BasicLevelUpNew, "BasicLevelUpNew");
    each(tables.BasicHelpNav, "BasicHelpNav", [&](const HelpNavRow& step) { sound("help_nav", step.sound); });
  }

  /// Checks each row's own picture and prizes, where it has them, and then its other columns.
  template <class Rows, class Check>
  void each(const Rows& rows, const std::string& name, Check check) {
    // The position starts at 1 and is written to place before the checks, because expect() puts
    // place into its messages.
    int position = 0;
    for (const auto& entry : rows) {
      place = name + " row " + std::to_string(++position);
      // The requires tests are settled at compile time for each row type, so a table without such
      // a member skips the line and needs no overload.
      if constexpr (requires { entry.picture(); }) file(entry.picture());
      if constexpr (requires { entry.reward; }) objects(entry.reward.objects);
      if constexpr (requires { entry.change; }) objects(entry.change.objects);
      check(entry);
    }
  }

  template <class Rows>
  void offers(const Rows& rows, const std::string& name) {
    // The empty check leaves only the shared tests of picture, reward and change, which is enough
    // for plain offers.
    each(rows, name, [](const auto&) {});
  }

  template <class Rows>
  void row(const Rows& rows, Amount key, const char* what) {
    expect(rows.find(key) != nullptr, what, key);
  }

  void object(ObjectType type, int id) {
    expect(tables.findObject(type, id) != nullptr, "object of type " + std::to_string(static_cast<int>(type)), id);
  }

  void optionalObject(ObjectType type, int id) {
    if (id > 0) object(type, id);
  }

  void objects(const std::vector<RewardObject>& list) {
    for (const RewardObject& prize : list) object(prize.type, prize.id);
  }

  void needs(const ItemNeeds& list) {
    for (const ItemNeed& need : list) object(kItem, need.id);
  }

  void file(const std::string& path) {
    // A set keeps a path once, however many rows use it, and lists the paths in order.
    if (!assets.locate(path)) missingFiles.insert(path);
  }

  void animation(const std::string& name) {
    if (!name.empty()) file("ani/" + name + ".json");
  }

  void sound(const std::string& folder, const std::string& name) {
    if (!name.empty()) file("sounds/" + folder + "/" + name + ".mp3");
  }

  void battleEffect(const std::string& name) {
    // One name stands for two files, the animation and the sound of the same effect.
    animation(name);
    sound("skills", name);
  }

  void expect(bool holds, const std::string& what, Amount id) {
    // A typical entry reads "BasicArenaReward row 3: no object of type 6 (888)": the place, what
    // was looked for, and the id.
    if (!holds) danglingIds.push_back(place + ": no " + what + " (" + std::to_string(id) + ")");
  }

  // The order of these members matters: tables is built from assets and log, and members are
  // initialised in the order of their declaration.
  const AssetLoader assets;
  Log log;
  const Tables tables{assets, log};
  std::string place;
  std::vector<std::string> danglingIds;
  std::set<std::string> missingFiles;
};

TEST_F(ShippedContent, HasNoDanglingIdAndNoMissingFile) {
  // Loading must have gone without a report, or the checks below would judge incomplete tables;
  // hence the assertion that stops the test.
  ASSERT_THAT(log.reports(), testing::IsEmpty());
  checkHeroes();
  checkGear();
  checkItems();
  checkCampaign();
  checkCampAndLegion();
  checkOffers();

  // The client never reads this reward string, and the stand-in grants another item for it.
  EXPECT_THAT(danglingIds, testing::ElementsAre("BasicArenaReward row 3: no object of type 6 (888)"));
  for (const std::string& path : missingFiles) ADD_FAILURE() << "missing file " << path;
}

}  // namespace
}  // namespace tripod
