/*
 * Shows the state of the reward catalogs and pays out single gifts from them. A claim names just a
 * row id, from which the catalog is found; the catalog then selects the claim record, the extra
 * conditions and the list of gifts handed to claimGift.
 */
#include "data/fields.h"
#include "model/config.h"
#include "model/player.h"
#include "model/role_reward.h"
#include "realm/commands.h"
#include "realm/gifts.h"

namespace tripod::realm {
namespace {

void getInfo(Call& call) {
  call.replyWhole(rewardInfo(call.me()));
}

int catalogOfRow(const Tables& tables, int id) {
  for (const Table<RewardRow>& rows : tables.BasicRewards) {
    // The request does not name a catalog, so the tables are searched in turn and the first row
    // with this id decides.
    if (const RewardRow* row = rows.firstWhere([id](const RewardRow& each) { return each.id == id; }))
      return row->catalog;
  }
  refuse(Error::kNotFound);
}

void takeOpeningTurn(Call& call, const Record& claims) {
  require(call.now() < call.config().open_time, Error::kEventClosed);
  require(isOpeningTurnFree(claims["data"], call.now()), Error::kCoolingDown);
  // The time of this turn replaces the previous one, and the check above measures the next turn
  // against it. Both checks come first, so a refused turn leaves the stamp alone.
  claims.set("data", call.now());
}

/// For the online gifts, the client's count of the minutes is taken on trust.
void claim(Call& call) {
  const int number = catalogOfRow(call.tables(), call.number("id"));
  const auto catalog = static_cast<Catalog>(number);
  const auto player = playerWithRewards(call.me());
  // The defaults come from the player's model, so a first claim in a catalog starts from the
  // standing that the model works out for it.
  const Record claims = call.me().state("reward").child("claims").child(number).withDefaults(
      writeRecord(player->reward.getRewardByCatalog(number)));

  if (catalog == Catalog::kOpening) takeOpeningTurn(call, claims);
  if (catalog == Catalog::kFirstCharge) require(player->reward.charge_stone > 0, Error::kConditionNotMet);
  claimGift(call, catalogGifts(*player, catalog), claims, "status");
  call.replyFields(claims, {"catalog", "data"});
}

}  // namespace

void addRewardCommands(Commands& commands) {
  commands.add("reward.getInfo", getInfo);
  commands.add("reward.get", claim);
}

}  // namespace tripod::realm
