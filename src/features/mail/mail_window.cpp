/*
 * Shows mails and battle reports in one table, filtered by tab. A tab change copies the matching
 * entries from the player's data into rows_, and both the template choice and the filling of a row
 * read that copy by index. The copy is rebuilt on entry and after a claimed reward. A tap on a
 * report asks for its battle, which opens in the battle window once the reply holds one.
 */
#include "features/mail/mail_window.h"

#include "model/player.h"
#include "proxy/mail_proxy.h"
#include "shell/reward_popups.h"

namespace tripod {
namespace {

// Told from the player's side: d_name is the opponent, and the outcome says who attacked and who
// won. The rank in data is named only where it moved, after a won attack or a lost defence. kNone
// gives an empty text.
std::string arenaReportText(const Mail& report) {
  switch (report.type) {
    case ReportOutcome::kAttackWon: return "在竞技场中挑战" + report.d_name + "胜利，排名上升至" + report.data;
    case ReportOutcome::kAttackLost: return "在竞技场中挑战" + report.d_name + "失败，排名未变动！";
    case ReportOutcome::kDefenceHeld: return report.d_name + "在竞技场中自不量力的挑战我方，被我方击退排名未变动！";
    case ReportOutcome::kDefenceLost:
      return report.d_name + "在竞技场中偷袭我方，我方英雄不敌，排名下降至" + report.data;
    case ReportOutcome::kNone: break;
  }
  return "";
}

// Here data is a floor, so "层" follows it: a won attack with data "12" ends in "上升至12层".
std::string ladderReportText(const Mail& report) {
  switch (report.type) {
    case ReportOutcome::kAttackWon: return "在天梯中挑战" + report.d_name + "胜利，上升至" + report.data + "层";
    case ReportOutcome::kAttackLost: return "在天梯中挑战" + report.d_name + "失败，层数未变动！";
    case ReportOutcome::kDefenceHeld: return report.d_name + "在天梯中自不量力的挑战我方，被我方击退层数未变动！";
    case ReportOutcome::kDefenceLost:
      return report.d_name + "在天梯中偷袭我方，我方英雄不敌，下降至" + report.data + "层";
    case ReportOutcome::kNone: break;
  }
  return "";
}

}  // namespace

void MailWindow::create(const WindowParams&) {
  tabs_.attach(ui(), [this](int tab) { catalogChange(tab, Scroll::kToTop); });
  // This test has to agree with the one in catalogChange that picks fillMail or fillReport, or a
  // row would be filled by the names of the other template.
  find<TableView>("sv_items").chooseTemplates([this](int index) {
    return rows_.at(index).mail_type == MailType::kMail ? "pnl_item1" : "pnl_item2";
  });
  // An arena's reward that lands here shows as well. A reply that is not a record has no gains to show: an empty
  // popup would tell the player of a reward that never came.
  listen<RewardClaimed>([this](const RewardClaimed& claimed) {
    if (claimed.items_list) showRewards(client(), *claimed.items_list);
    catalogChange(tab_, Scroll::kStay);
  });
}

void MailWindow::onEnter(const WindowParams& params) {
  params.accept<BackParams>();
  catalogChange(tab_, Scroll::kToTop);
  showBars();
}

void MailWindow::catalogChange(int tab, Scroll scroll) {
  tab_ = tab;
  tabs_.select(tab);
  const RoleMail& mail = player().mail;
  // Counted before the clear, to be compared after the refill. A claim that turns 12 rows into 11
  // scrolls to the top even under kStay, while 12 that remain 12 keep the place.
  const std::size_t before = rows_.size();
  rows_.clear();
  // Each condition shuts out one tab, so kAll passes both and lists the mails ahead of the
  // reports.
  if (tab != kReports) rows_.insert(rows_.end(), mail.list.begin(), mail.list.end());
  if (tab != kMails) rows_.insert(rows_.end(), mail.a_list.begin(), mail.a_list.end());
  showRows(
      ui(), static_cast<int>(rows_.size()),
      [this](Widget& row, int index) {
        const Mail& entry = rows_.at(index);
        if (entry.mail_type == MailType::kMail) return fillMail(row, entry);
        fillReport(row, entry);
      },
      rows_.size() != before ? Scroll::kToTop : scroll);
}

void MailWindow::fillMail(Widget& row, const Mail& mail) {
  row.setText("lbl_name", mail.title);
  row.setText("lbl_time", mail.stamp);
  row.setText("lbl_desc", mail.content);
  row.setVisible("btn_get", mail.hasRewardWaiting());
  row.setEnabled("btn_get", mail.hasRewardWaiting());
  // The id is copied because the mail lives in rows_, which the next tab change clears.
  row.onTap("btn_get", [this, id = mail.id] { get<MailProxy>().getReward(id); });
}

void MailWindow::fillReport(Widget& row, const Mail& report) {
  row.setText("lbl_time", report.stamp);
  switch (report.mail_type) {
    case MailType::kArenaReport:
      row.setText("lbl_name", "竞技场战报");
      row.setText("lbl_desc", arenaReportText(report));
      break;
    case MailType::kLadderReport:
      row.setText("lbl_name", "天梯战报");
      row.setText("lbl_desc", ladderReportText(report));
      break;
    default:
      // A kind of report that this client does not know.
      row.setText("lbl_name", "");
      row.setText("lbl_desc", "");
  }
  row.onTap("btn_fight", [this, report] { replay(report); });
}

void MailWindow::replay(const Mail& report) {
  get<MailProxy>().getLogResult(report.id, report.mail_type, bind([this](const BattleParams& battle) {
                                  // A reply without a fight in it leaves the mailbox on the
                                  // screen.
                                  if (!battle.result.retval || !battle.result.retval->combat) return;
                                  windows().replaceWindow(kBattleWindow, battle, Leave::kKeep);
                                }));
}

}  // namespace tripod
