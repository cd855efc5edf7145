/*
 * Puts the fixed rules text into a scroll view and fits the scrolling area to it.
 */
#include "features/legion/juntuan_tz_rule.h"

#include "engine/widgets/scroll_view.h"
#include "features/legion/legion_moments.h"

namespace tripod {
namespace {

constexpr auto kRules =
    "比赛规则：\n"
    "1.军团战每周举行一次，共三轮。\n"
    "2.以周二24:00为准，全服综合战力最高的八个军团\n获得参战资格。\n"
    "3.第一轮四强赛，周三20:00-22:00，胜方军团每位\n成员获得40军团币，败方20军团币。\n"
    "4.第二轮预决赛，周五20:00-22:00，胜方每位成员\n获得60军团币，败方30军团币。\n"
    "5.第三轮冠军赛，周日20:00-22:00，胜方每位成员\n获得80军团币，败方40军团币。\n"
    "6.每赢得一场战斗可获得2军团币；每轮战斗奖励\n在战后通过邮件发放。\n"
    "7.参战军团的成员可在开战前更新参战状态；未更新\n的成员将自动更新。\n"
    "8.开战后玩家战力锁定，不能更换上阵英雄、装备、\n技能和秘策，也不能补充士兵。\n"
    "9.开战后可攻击对方军团成员；战斗胜利可继续攻击\n其他成员，战斗失败则不能再参战。\n"
    "10.一方成员全部被击败即为获胜；军团战持续2小时，\n结束时未分胜负的，由双方未被击败的成员自动\n战斗决出胜负。";

}  // namespace

JunTuanTZRule::JunTuanTZRule(Client& client) : Popup(client, "brisko/juntuan_tz_rule_ui.json") {}

void JunTuanTZRule::show() {
  if (!open()) return;
  auto& scroll = find<ScrollView>("ScrollView_rule");
  Widget& rules = scroll.find("lbl_rule");
  // The text must be set before the label is measured, as its height depends on it.
  rules.setText(kRules);
  // The area never gets lower than the view: text of 900 in a view of 600 gives 900, text of 400
  // gives 600.
  const double height = std::max(rules.size().height, scroll.size().height);
  scroll.setInnerHeight(height);
  // The label's y follows the inner height, so both must use the same value.
  rules.setPosition(rules.position().x, height);
}

void JunTuanTZRule::onClosed() {
  announce(kLegionPopupClosed);
}

}  // namespace tripod
