/*
 * Lists the player's legion skills at their present levels, with the contribution that the next
 * raise takes. The levels come from the player's role and the texts from the skill table, and a
 * raise goes out through the proxy. The page redraws when the raise is announced, which refreshes
 * both the levels and the contribution left.
 */
#include "features/legion/ui_juntuan_skills.h"

#include <fmt/core.h>

#include "common/controls/list_screen.h"
#include "data/legion_rows.h"
#include "data/tables.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_juntuan.h"
#include "proxy/juntuan_proxy.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

constexpr int kSkillFrameGrade = 4;

}  // namespace

uiJunTuanSkills::uiJunTuanSkills(Client& client)
    : Page(client, {"brisko/juntuan_skills_ui.json", "jt_btn_skills", "技能"}) {}

void uiJunTuanSkills::onShow() {
  listen<LegionSkillRaised>([this] { update(); });
}

void uiJunTuanSkills::update() {
  if (!player().juntuan.info) return;
  std::vector<const JunTuanSkillRow*> skills;
  // The position in guild_skills is the skill's number and the value its level: a 3 at position 2
  // looks up skill 2 at level 3. A pair without a table row is left out of the list.
  for (int skill = 1; skill <= player().role.guild_skills.size(); ++skill) {
    const int level = player().role.guild_skills.at(skill);
    if (const JunTuanSkillRow* row = findLegionSkill(tables().BasicJunTuanSkills, skill, level)) skills.push_back(row);
  }
  showList(ui(), skills, [this](Widget& row, const JunTuanSkillRow* skill) {
    row.setText("lbl_name", skill->name);
    row.setText("lbl_level", fmt::format("Lv.{}", skill->level));
    row.setText("lbl_desc", skill->desc);
    row.setText("lbl_use", fmt::format("升级需要贡献：{}", skill->req_integral));
    // The picture follows the skill's number, wherever the skill stands in the list.
    showIcon(row.find("img_head"), fmt::format("images/juntuan_skills/guild_skill_{}.png", skill->skill_id),
             kSkillFrameGrade);
    row.onTap("btn_upgrade", [this, id = skill->skill_id] { get<JunTuanProxy>().skillUp(id); });
  });
  // The contribution is kept in the player's own entry among the members, found by guid; without
  // that entry 0 is shown.
  const LegionMember* self = player().juntuan.member(player().role.guid);
  ui().setText("lbl_coin", fmt::format("贡献：{}", self ? self->integral : 0));
}

}  // namespace tripod
