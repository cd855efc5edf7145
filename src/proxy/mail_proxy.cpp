#include "proxy/mail_proxy.h"

#include "data/fields.h"
#include "model/player.h"
#include "model/role_mail.h"
#include "shell/signals.h"

namespace tripod {

MailProxy::MailProxy(Client& client) : PROXY(client) {
  signals().connect<LoggedOut>(lifetime(), [this](const LoggedOut&) { login_.reset(); });
}

void MailProxy::getList() {
  const auto onReply = [this](const Reply& reply) {
    player().mail = readRecord<RoleMail>(reply.retval());
    std::ranges::stable_sort(player().mail.list, std::greater{}, [](const Mail& mail) {
      return std::tuple(mail.hasRewardWaiting(), mail.stamp_1, mail.id);
    });
    windows().replaceWindow("mail");
  };
  doCall("mail.getList", {}, onReply, {.overlay = Overlay::kTransparent});
}

void MailProxy::refresh() {
  const auto onReply = [this](const Reply& reply) {
    if (reply.retval().isNull()) return;
    player().mail = readRecord<RoleMail>(reply.retval());
    notify(MailRefreshed{});
  };
  doCallInBackground("mail.getList", {}, login_.bind(onReply));
}

}  // namespace tripod
