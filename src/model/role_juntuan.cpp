/*
 * Binds the legion records to their field names and keeps the player's legion and its member list.
 * Contribution is credited through the member lookup, which gives a pointer into the list so that
 * the stored member itself changes.
 */
#include "model/role_juntuan.h"

#include <algorithm>

#include "data/fields.h"

namespace tripod {

void LegionInfo::fields(Fields& f) {
  f("id", id)("guild_name", guild_name)("chairman_name", chairman_name)("notice", notice)("level", level);
  f("exp", exp)("number", number)("title", title)("shangxiang", shangxiang)("gold_add", gold_add);
  f("stone_add", stone_add)("daily", daily)("boss_id", boss_id)("boss_level", boss_level)("boss", boss);
  f("boss_stamp", boss_stamp)("war_stamp", war_stamp)("troop_save", troop_save)("is_in", is_in);
  f("war_get_reward", war_get_reward);
}

void LegionMember::fields(Fields& f) {
  f("playerguid", playerguid)("char_name", char_name)("level", level)("power", power)("hero_id", hero_id);
  f("title", title)("integral", integral)("integral_max", integral_max);
}

void LegionListing::fields(Fields& f) {
  f("id", id)("guild_name", guild_name)("level", level)("chairman_name", chairman_name)("number", number);
  f("hero_id", hero_id);
}

void LegionListInfo::fields(Fields& f) {
  f("list", list)("apply_id", apply_id)("apply_name", apply_name)("last_1", last_1)("last_2", last_2);
}

void RoleJunTuan::setInfo(const Json& record) {
  // A new record replaces the old one whole, so nothing of a former legion survives in it.
  info = record.isRecord() ? std::optional(readRecord<LegionInfo>(record)) : std::nullopt;
}

LegionMember* RoleJunTuan::member(Guid guid) {
  const auto found = std::ranges::find(list, guid, &LegionMember::playerguid);
  // The pointer goes into the vector and must not be kept across a change of the list.
  return found != list.end() ? &*found : nullptr;
}

void RoleJunTuan::addIntegral(Guid guid, Amount amount) {
  if (LegionMember* credited = member(guid)) {
    // Both totals rise together; crediting 50 to a member with 20 left of 300 earned gives 70 and
    // 350.
    credited->integral += amount;
    credited->integral_max += amount;
  }
}

}  // namespace tripod
