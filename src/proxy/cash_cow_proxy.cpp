/*
 * Sends the money tree's request and turns the reply into one `Shaken`. The role's shake counter
 * is updated first, the sound follows, and the caller's callback runs last.
 */
#include "proxy/cash_cow_proxy.h"

#include "data/fields.h"
#include "model/player.h"
#include "model/role.h"
#include "shell/sound_switches.h"

namespace tripod {

void Shake::fields(Fields& f) {
  f("bouns", bouns)("dec_stone", dec_stone)("gold", gold);
}

void CashCowProxy::get(bool ten, std::function<void(const Shaken&)> shaken) {
  // A single shake sends an empty record; the `type` key goes out just for ten.
  Json data = ten ? Json{{"type", 2}} : Json::record();
  callForRecord("cash_cow.get", std::move(data), [this, shaken = std::move(shaken)](const Reply& reply) {
    updateRecord(player().role.cash_cow_times, reply["cash_cow_times"]);
    Shaken outcome{.add_str = reply.gains.add_str};
    if (reply.retval().has("bouns")) outcome.bouns = reply["bouns"].toNumber();
    if (reply["list"].isList()) outcome.list = readRecord<std::vector<Shake>>(reply["list"]);
    se().play("sounds/gold_coin.mp3");
    shaken(outcome);
  });
}

}  // namespace tripod
