#pragma once

#include "engine/geometry.h"
#include "engine/scheduler.h"
#include "shell/service.h"

namespace tripod {

class Widget;
struct RewardRow;

/// The home screen's right-hand buttons: the opening gift, and the online gift with its count of seconds. It must not
/// outlive the widgets that it is given.
class GiftColumn final : public Service {
 public:
  GiftColumn(Client& client, Widget& ui);

  /// A gift of that reward catalogue has been claimed.
  void onClaimed(int catalog);

 private:
  void showOnLineGift();
  void showOpenGift();
  void updateRightButtonPosition();
  void countSecond();
  void showOnlineState();
  void claim(const RewardRow* gift);

  std::string onlineKey() const;
  void storeOnlineCount(std::int64_t seconds);
  std::int64_t secondsToWait() const;

  Widget& openButton_;
  Widget& onlineButton_;
  Widget& timeLimitButton_;
  Vec2 dotRest_;
  const RewardRow* openingGift_ = nullptr;
  const RewardRow* onlineGift_ = nullptr;
  Timer online_timer_;
};

}  // namespace tripod
