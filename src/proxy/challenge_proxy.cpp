/*
 * Loads the contest's rings and settles a fight for one of them. `onFought` applies a reply in
 * steps: win count, troop experience, battle record, troops, and then the ring that the reply
 * names. A reply with a ring and a battle to replay reaches the caller's callback; one with a ring
 * but no such battle ends in `RingsUpdated`.
 */
#include "proxy/challenge_proxy.h"

#include "data/fields.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_heros.h"
#include "model/role_leitai.h"
#include "model/role_troops.h"
#include "proxy/outcomes.h"

namespace tripod {

void ChallengeProxy::getInfo() {
  doCall("challenge.getInfo", {}, [this](const Reply& reply) {
    if (!reply.retval().has("info")) return;
    player().leitai.info = readRecord<std::vector<Ring>>(reply["info"]);
    windows().replaceWindow(kRingContestWindow);
  });
}

void ChallengeProxy::fight(int id, std::function<void(const RingFought&)> fought) {
  doCall("challenge.fight", {{"id", id}},
         [this, fought = std::move(fought)](const Reply& reply) { onFought(reply, fought); });
}

void ChallengeProxy::onFought(const Reply& reply, const std::function<void(const RingFought&)>& fought) {
  if (!reply.hasRetval()) return;
  const bool battled = reply.retval().has("baseInfo");
  const bool won = reply["win"].toInt() == 1;
  if (won) ++player().role.leitai_win_times;
  if (reply.retval().has("add_exp")) player().heros.addTroopExp(reply["add_exp"].toInt64());
  combat::BattleRecord battle = takeFight(player(), reply.body);
  if (reply["result"]["retval"].has("troops")) player().troops.init(reply["result"]["retval"]["troops"]);
  if (!reply.retval().has("id")) return;

  if (Ring* ring = player().leitai.getItemByID(reply["id"].toInt())) {
    // A reply without a prize keeps the ring's.
    const Amount prize = reply.retval().has("reward") ? reply["reward"].toInt64() : ring->reward;
    // The ring changes hands when no battle was needed (no `baseInfo`) or when its holder was
    // beaten. The fields not listed here, such as `win`, then start from their defaults. A lost
    // battle adds one to the holder's wins instead.
    if (!battled || won) {
      const auto lord = player().heros.getPlayer();
      *ring = {.id = ring->id,
               .catalog = ring->catalog,
               .fee = ring->fee,
               .playerguid = player().role.guid,
               .char_name = player().role.char_name,
               .hero_id = lord ? lord->data.hero_id : 0,
               .hero_level = player().level(),
               .time = reply["time"].toInt64()};
    } else {
      ++ring->win;
    }
    // Set after the branch because a change of holder replaces the whole ring; `prize` was read
    // beforehand for the same reason.
    ring->reward = prize;
  }
  if (!battled) return notify(RingsUpdated{});
  if (!battle.retval || !battle.retval->combat) return notify(RingsUpdated{});
  battle.retval->items_list = reply.gains.items_list;
  fought(RingFought{std::move(battle)});
}

}  // namespace tripod
