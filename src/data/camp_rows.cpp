/*
 * Binds the camp tables' rows to their columns, for reading and writing alike. A column that is
 * absent or null leaves the member at its present value.
 */
#include "data/camp_rows.h"

#include "data/fields.h"

namespace tripod {

void CampExpRow::fields(Fields& f) {
  f("level", level)("exp", exp);
}

void CampTaskRow::fields(Fields& f) {
  // `type` travels as its number, so 2 means `kSecondBattle` and the enum's order must stay.
  f("id", id)("type", type)("name", name)("request", request)("response1", response1)("response2", response2);
  f("req_hero", req_hero)("npc_id", npc_id)("question", question)("option1", option1)("option2", option2);
  f("option3", option3);
}

void JuBaoPenRow::fields(Fields& f) {
  f("level", level)("req_stone", req_stone)("gold", gold)("reward", reward);
}

void TongQueTaiRow::fields(Fields& f) {
  f("level", level)("req_gold", req_gold)("req_camp_level", req_camp_level)("req_item", req_item)("honour", honour);
}

}  // namespace tripod
