#pragma once

#include "proxy/proxy.h"
#include "shell/params/battle_params.h"

namespace tripod {

enum class MailType;

/// The mailbox has been fetched in the background.
struct MailRefreshed {
  static constexpr auto kMethod = "get_mail";
};

/// A mail's reward has been collected, and the mail marked.
struct MailRewardTaken {
  static constexpr auto kMethod = "get_reward";
};

class MailProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  /// Fetches the mailbox and sorts it, then opens it.
  void getList();
  /// Fetches it in the background, in the server's order.
  void refresh();
  /// Collects a mail's reward, which is shown wherever the player is by then.
  void getReward(int id);
  /// Fetches a report's fight and hands on what the battle screen replays it with, from the reader's side.
  void getLogResult(int id, MailType type, std::function<void(const BattleParams&)> fetched);
};

}  // namespace tripod
