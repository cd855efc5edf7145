#pragma once

#include <vector>

#include "common/controls/list_screen.h"
#include "common/controls/tab_strip.h"
#include "model/role_mail.h"
#include "shell/window.h"

namespace tripod {

/// The mailbox: all, the mails, the battle reports. It opens on the tab last used.
class MailWindow final : public WINDOW {
 public:
  static constexpr auto kName = kMailWindow;
  explicit MailWindow(Client& client) : WINDOW(client, kName, "brisko/mail_ui.json") {}

 private:
  enum Tab { kAll, kMails, kReports };

  void create(const WindowParams&) override;
  void onEnter(const WindowParams&) override;

  void catalogChange(int tab, Scroll scroll);
  void fillMail(Widget& row, const Mail& mail);
  void fillReport(Widget& row, const Mail& report);
  void replay(const Mail& report);

  TabStrip tabs_;
  /// Lasts the run.
  int tab_ = kAll;
  std::vector<Mail> rows_;
};

}  // namespace tripod
