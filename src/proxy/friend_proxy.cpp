/*
 * Fetches another player's lineup and turns the reply into plain structs. `look` sends the
 * request, `troopOf` reads one entry of the list and `partOf` one slot of a troop; the finished
 * lineup goes out as `FriendLineupLooked`. The player's own model is not touched.
 */
#include "proxy/friend_proxy.h"

#include "data/fields.h"

namespace tripod {
namespace {

/// A part is a record; anything else, such as 0 or an empty text, is an empty slot.
std::optional<FriendPart> partOf(const Json& part, const char* amount = "level") {
  if (!part.isRecord()) return std::nullopt;
  // `amount` names the key that fills `level`: for soldiers, an `amount` of 300 gives a `level` of
  // 300.
  return FriendPart{.id = part["basic"]["id"].toInt(), .level = part[amount].toInt()};
}

FriendTroop troopOf(const Json& entry) {
  FriendTroop troop;
  const Json& hero = entry["hero"];
  if (hero.isRecord()) {
    HeroData data = readRecord<HeroData>(hero["data"]);
    // The type id in `basic` takes precedence; the one read from `data` stands if `basic` gives
    // none.
    data.hero_id = hero["basic"]["id"].toInt(data.hero_id);
    troop.hero = data;
    troop.innateSkill = hero["skill"]["id"].toInt();
  }
  const Json& stats = entry["basic_attribute"];
  troop.stats = {stats.at(0).toNumber(), stats.at(1).toNumber(), stats.at(2).toNumber(), stats.at(3).toNumber(),
                 stats.at(4).toNumber()};
  troop.power = entry["power"].toNumber();
  troop.skill1 = partOf(entry["skill1"]);
  troop.skill2 = partOf(entry["skill2"]);
  troop.equip1 = partOf(entry["equip1"]);
  troop.equip2 = partOf(entry["equip2"]);
  troop.equip3 = partOf(entry["equip3"]);
  troop.horse = partOf(entry["horse"]);
  if (troop.horse && entry["horse"]["genius"].isList())
    troop.genius = readRecord<std::vector<GeniusRow>>(entry["horse"]["genius"]);
  troop.soldier = partOf(entry["soldier"], "amount");
  if (entry["relation"].isList()) {
    // The flags keep the reply's order, and only a 1 counts as active.
    for (const Json& flag : entry["relation"].items()) troop.relation.push_back(flag.toInt() == 1);
  }
  return troop;
}

}  // namespace

void FriendProxy::look(Guid guid, const Node* /*at*/) {
  doCall("friends.look", {{"d_guid", guid}},
         [this](const Reply& reply) {
           if (!reply.retval().isRecord()) return;
           FriendLineup lineup{.char_name = reply["char_name"].toText()};
           // Without a list the lineup still goes out, with the name and no troops.
           if (reply["list"].isList()) {
             for (const Json& entry : reply["list"].items()) lineup.list.push_back(troopOf(entry));
           }
           notify(FriendLineupLooked{std::move(lineup)});
         },
         {.overlay = Overlay::kHint});
}

}  // namespace tripod
