/*
 * Keeps the player's moves in step with the server. An upgrade reply first removes the moves that
 * were fed, then writes the new level and experience to a move of the collection or to a hero's
 * innate move, and announces the result.
 */
#include "proxy/skills_proxy.h"

#include "data/number_list.h"
#include "model/hero.h"
#include "model/player.h"
#include "model/role_heros.h"
#include "model/role_skills.h"
#include "shell/float_texts.h"

namespace tripod {

void SkillsProxy::upgrade(int id, const std::vector<int>& fed, int heroId) {
  Json request{{"id", id}, {"skill_id_str", idListText(fed)}};
  if (heroId > 0) request.set("hero_id", heroId);
  callForRecord("skills.upgrade", std::move(request), [this](const Reply& reply) { onUpgradeCompleteHandler(reply); });
}

void SkillsProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().skills.init(reply.retval());
}

void SkillsProxy::onUpgradeCompleteHandler(const Reply& reply) {
  player().skills.removeSkillByStr(reply["dec_skill"].toText());
  const Json& grown = reply["exp"];
  SkillUpgraded upgraded;
  if (const int id = reply["id"].toInt(); id > 0) {
    if (const auto move = player().skills.getSkillById(id)) {
      // Level and experience fall back to their present values. The copy for the announcement is
      // taken after both are written, so it shows the grown move.
      move->data.level = grown["level"].toInt(move->data.level);
      move->data.exp = grown["exp"].toInt64(move->data.exp);
      upgraded.move = *move;
    }
  }
  // Should a reply name both a move and a hero, both grow, but the hero's innate move is the one
  // announced.
  if (const int heroId = reply["hero_id"].toInt(); heroId > 0) {
    if (const auto hero = player().heros.getHeroById(heroId)) {
      hero->data.skill_level = grown["level"].toInt(hero->data.skill_level);
      hero->data.skill_exp = grown["exp"].toInt64(hero->data.skill_exp);
      upgraded.move = hero->innateSkill();
      upgraded.hero = heroId;
    }
  }
  floatTexts().showFloatlabel("强化成功！");
  notify(upgraded);
}

}  // namespace tripod
