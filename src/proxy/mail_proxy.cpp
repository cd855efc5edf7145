/*
 * Fetches the player's mailbox, collects mail rewards and prepares the fights of reports for
 * replay. Both fetches replace `player().mail` as a whole, the one that opens the window also
 * sorting it, and a claim marks its mail in whichever list was stored last.
 */
#include "proxy/mail_proxy.h"

#include <algorithm>

#include "data/fields.h"
#include "model/hero.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_heros.h"
#include "model/role_mail.h"

namespace tripod {

void MailProxy::getList() {
  const auto onReply = [this](const Reply& reply) {
    player().mail = readRecord<RoleMail>(reply.retval());
    // The descending tuple puts mails with a waiting reward first, then later stamps, then higher
    // ids: (true, 5, 1) comes before (false, 9, 2).
    std::ranges::stable_sort(player().mail.list, std::greater{}, [](const Mail& mail) {
      return std::tuple(mail.hasRewardWaiting(), mail.stamp_1, mail.id);
    });
    windows().replaceWindow(kMailWindow);
  };
  doCall("mail.getList", {}, onReply, {.overlay = Overlay::kTransparent});
}

void MailProxy::getReward(int id) {
  const auto onReply = [this](const Reply& reply) {
    if (!reply.hasRetval()) return;
    if (reply.retval().has("id")) {
      const int id = reply["id"].toInt();
      auto& list = player().mail.list;
      // The mail is looked up only now, as a refresh may have replaced the list since the request;
      // an id no longer listed marks nothing.
      if (const auto mail = std::ranges::find(list, id, &Mail::id); mail != list.end()) mail->get = 1;
    }
    notify(RewardClaimed::of(reply));
  };
  doCall("mail.getReward", {{"id", id}}, onReply);
}

void MailProxy::getLogResult(int id, MailType type, std::function<void(const BattleParams&)> fetched) {
  const auto onReply = [this, fetched = std::move(fetched)](const Reply& reply) {
    if (!reply.hasRetval()) return;
    const auto lord = player().heros.getPlayer();
    // The record is read directly and not through `takeFight`, so a replay neither replaces the
    // troops nor credits a level's reward again.
    BattleParams battle{.parent = kMailWindow, .result = readRecord<combat::BattleRecord>(reply.body)};
    battle.look = BattleLook{.a_name = player().role.char_name,
                             .a_level = player().level(),
                             .a_hero_id = lord ? lord->data.hero_id : 0,
                             .d_name = reply["d_name"].toText(),
                             .d_level = reply["d_level"].toInt(),
                             .d_hero_id = reply["d_hero_id"].toInt(),
                             .type = reply["win"].toInt()};
    fetched(battle);
  };
  doCall("mail.getLogResult", {{"id", id}, {"type", static_cast<int>(type)}}, onReply);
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
