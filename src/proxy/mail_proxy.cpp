#include "proxy/mail_proxy.h"

#include <algorithm>

#include "data/fields.h"
#include "model/player.h"
#include "model/role_mail.h"

namespace tripod {

void MailProxy::getList(std::function<void()> fetched) {
  const auto onReply = [this, fetched = std::move(fetched)](const Reply& reply) {
    player().mail = readRecord<RoleMail>(reply.retval());
    std::ranges::stable_sort(player().mail.list, std::greater{}, [](const Mail& mail) {
      return std::tuple(mail.hasRewardWaiting(), mail.stamp_1, mail.id);
    });
    fetched();
  };
  doCall("mail.getList", {}, onReply, {.overlay = Overlay::kTransparent});
}

void MailProxy::refresh() {
  const auto onReply = [this](const Reply& reply) {
    if (!reply.hasRetval()) return;
    player().mail = readRecord<RoleMail>(reply.retval());
    notify(MailRefreshed{});
  };
  doCallInBackground("mail.getList", {}, onReply);
}

}  // namespace tripod
