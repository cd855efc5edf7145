#pragma once

#include "engine/geometry.h"
#include "engine/scheduler.h"
#include "model/gifts.h"
#include "shell/service.h"

namespace tripod {

class UserDefaults;
class Widget;
class Player;

/// Starts the count of seconds afresh for the next online gift, since one has been claimed.
void restartOnlineCount(UserDefaults& defaults, const Player& player);

/// The home screen's right-hand buttons: the opening gift, and the online gift with its count of seconds. It must not
/// outlive the widgets that it is given.
class GiftColumn final : public Service {
 public:
  GiftColumn(Client& client, Widget& ui);

  void onClaimed(Catalog catalog);

 private:
  void showOnLineGift();
  void showOpenGift();
  void updateRightButtonPosition();
  void countSecond();
  void showOnlineState();
  void claim(const std::optional<Gift>& gift);

  void storeOnlineCount(std::int64_t seconds);
  std::int64_t secondsToWait() const;

  Widget& openButton_;
  Widget& onlineButton_;
  Widget& timeLimitButton_;
  Vec2 dotRest_;
  std::optional<Gift> openingGift_;
  std::optional<Gift> onlineGift_;
  Timer online_timer_;
};

}  // namespace tripod
