/*
 * Books what a reply gives and takes into the player's records and collects the gains for display.
 * applyGains runs one GainsApplier over the reply; its steps change the player directly and fill a
 * single Gains, which is moved out at the end. What passes through show lands in both the list and
 * the summary line, while mentionField reaches the summary alone. applyLevelReward stands apart:
 * it credits a table row and reports nothing.
 */
#include "model/gains.h"

#include "base/json.h"
#include "data/fields.h"
#include "data/hero_rows.h"
#include "data/tables.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_arena.h"
#include "model/role_equip.h"
#include "model/role_heros.h"
#include "model/role_horse.h"
#include "model/role_issue.h"
#include "model/role_items.h"
#include "model/role_juntuan.h"
#include "model/role_mice.h"
#include "model/role_reward.h"
#include "model/role_skills.h"
#include "model/role_soldier.h"

namespace tripod {
namespace {

/// The steps' order is the order in which the popups and the summary list the gains.
class GainsApplier {
 public:
  GainsApplier(Player& player, const Json& retval) : player_(player), role_(player.role), retval_(retval) {}

  // Callable on a temporary only, because it moves the gains out and a second run would book the
  // same reply twice.
  Gains apply() && {
    applyCurrencies();
    applyLegion();
    applyResources();
    applyStacks();
    applyObjects();
    applyFragments();
    applyArenaPoints();
    return std::move(gains_);
  }

 private:
  void applyCurrencies() {
    const Amount spent = retval_["dec_stone"].toInt64();
    role_.stone -= spent;
    // Stone is the one currency whose outlay is also passed on as spending; gold and honour are
    // merely subtracted.
    player_.reward.addSpending(spent);
    role_.gold -= retval_["dec_gold"].toInt64();
    role_.honour -= retval_["dec_honour"].toInt64();

    role_.stone += gainCurrency("inc_stone", Currency::kStone);
    // The gain is kept in a variable because it goes to two places: honour moves both ways, while
    // honour_all takes gains and is left alone by the deduction above. Gold works likewise.
    const Amount honour = gainCurrency("inc_honour", Currency::kHonour);
    role_.honour += honour;
    role_.honour_all += honour;
    const Amount gold = gainCurrency("inc_gold", Currency::kGold);
    role_.gold += gold;
    role_.gold_all += gold;
  }

  void applyLegion() {
    // Goes into the summary without changing any record here.
    mentionField("inc_guild_exp", "军团经验");
    player_.juntuan.addIntegral(role_.guid, gainCurrency("inc_juntuan_integral", Currency::kLegionIntegral));
  }

  void applyResources() {
    // For these resources the reply's plain fields update the stored values, and the matching
    // "inc_" fields serve only the summary. Adding those to the role as well would count the gain
    // twice.
    updateRecord(role_.action_point, retval_["action_point"]);
    updateRecord(role_.ap_stamp, retval_["ap_stamp"]);
    mentionField("inc_action_point", "体力");
    updateRecord(role_.hay, retval_["hay"]);
    updateRecord(role_.hay_stamp, retval_["hay_stamp"]);
    mentionField("inc_hay", "军粮");
    updateRecord(role_.order, retval_["order"]);
    updateRecord(role_.order_stamp, retval_["order_stamp"]);
    mentionField("inc_order", "军令");
    updateRecord(role_.vip, retval_["vip"]);
    updateRecord(role_.vip_exp, retval_["vip_exp"]);
    // The returned amount is dropped on purpose: vip_exp was updated from the reply just above, so
    // the call is there to show the gain.
    gainCurrency("inc_vip_exp", Currency::kVipExp);
  }

  void applyStacks() {
    for (const auto& gain : player_.soldier.inc(text("inc_soldier")))
      show(displayObject(gain.item->info(), gain.amount));
    player_.items.dec(text("dec_item"));
    player_.soldier.dec(text("dec_soldier"));
    // Item gains are kept in the result as well as shown, unlike the soldiers above, which are
    // only shown.
    gains_.inc_items = player_.items.inc(text("inc_item"));
    for (const auto& gain : gains_.inc_items) show(displayObject(gain.item->info(), gain.amount));
  }

  void applyObjects() {
    IssueInfo& codex = player_.issue.info;
    gains_.inc_equips = gainObjects(player_.equip, "inc_equip", &codex.equip);
    gains_.inc_skills = gainObjects(player_.skills, "inc_skill", &codex.skill);
    // These have no codex to mark, hence the null.
    gains_.inc_mices = gainObjects(player_.mice, "inc_mice", nullptr);
    gains_.inc_heros = gainObjects(player_.heros, "inc_hero", &codex.hero);
    gains_.inc_horses = gainObjects(player_.horse, "inc_horse", &codex.horse);
  }

  void applyFragments() {
    for (const auto& gain : player_.items.inc(text("inc_chip"))) {
      // Chips enter the same item store as "inc_item" gains. Pushing the row here instead of
      // calling show is what keeps them out of the list and the summary.
      gains_.inc_chips.push_back(displayObject(gain.item->info(), gain.amount));
    }
  }

  void applyArenaPoints() {
    const Amount points = gainCurrency("inc_arena_integral", Currency::kArenaIntegral);
    // Without a gain nothing was shown, so back() below would change the row of some other gain,
    // or fail on an empty list.
    if (points == 0) return;
    if (player_.arena.info) player_.arena.info->integral += points;
    // Changes the amount in the row just shown. The summary was written before this and keeps the
    // text of "inc_arena_integral".
    updateRecord(gains_.items_list.back().amount, retval_["show_arena_integral"]);
  }

  /// Shows the field's amount and returns it when it is above 0; else 0.
  Amount gainCurrency(const char* field, Currency currency) {
    const Amount amount = retval_[field].toInt64();
    if (amount <= 0) return 0;
    // Shows the reply's own text rather than the parsed number, which serves for the booking.
    show(displayCurrency(currency, text(field)));
    return amount;
  }

  template <class Object>
  std::vector<std::shared_ptr<Object>> gainObjects(Collection<Object>& collection, const char* field,
                                                   FlagString* codex) {
    auto objects = collection.inc(text(field));
    for (const auto& object : objects) {
      DisplayItem item = displayObject(object->info(), 1);
      // The object's own description replaces the one from its row, as it may depend on the
      // object's data.
      item.desc = object->desc();
      show(std::move(item));
      // Marks the id of the type, not of the instance, so a second copy sets the same flag again.
      if (codex != nullptr) codex->set(object->info().id);
    }
    return objects;
  }

  void show(DisplayItem item) {
    // Has to come before the move on the next line, which leaves the item's strings in an
    // unspecified state.
    mention(item.name, item.amount);
    gains_.items_list.push_back(std::move(item));
  }

  void mentionField(const char* field, const char* name) {
    // Tests for presence, not size: a field sent as 0 is still mentioned, whereas gainCurrency
    // skips amounts of 0 or less.
    if (retval_.has(field)) mention(name, text(field));
  }

  void mention(const std::string& name, const std::string& amount) { gains_.add_str += " " + name + "x" + amount; }

  std::string text(const char* field) const { return retval_[field].toText(); }

  Player& player_;
  Role& role_;
  const Json& retval_;
  Gains gains_;
};

}  // namespace

Gains applyGains(Player& player, const Json& retval) {
  return GainsApplier(player, retval).apply();
}

void applyLevelReward(Player& player, int level) {
  const Reward& reward = player.tables.BasicExp[level].up_reward;
  // Negative amounts count as 0, so a level's reward cannot take currency away.
  player.role.gold += std::max<Amount>(reward.gold, 0);
  player.role.stone += std::max<Amount>(reward.stone, 0);
  player.role.honour += std::max<Amount>(reward.honour, 0);
  for (const RewardObject& object : reward.objects) {
    // Uses the same text form that inc receives from a reply: id 12 with amount 3 is passed as "12
    // 3". Objects of other types are passed over.
    if (object.type == ObjectType::kItem) player.items.inc(fmt::format("{} {}", object.id, object.amount));
  }
}

}  // namespace tripod
