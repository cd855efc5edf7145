/*
 * Keeps two gift buttons and the one below them in step with what the player can claim. The online
 * gift is timed by a count of seconds in the user defaults, raised once a second while a gift is
 * waiting, so it survives the column itself. A claim only sends a request; onClaimed then looks up
 * the next gift, shows it and closes the gaps between the buttons.
 */
#include "features/home/gift_column.h"

#include "base/numbers.h"
#include "common/display/motions.h"
#include "engine/stage.h"
#include "engine/user_defaults.h"
#include "engine/widgets/widget.h"
#include "model/formatters.h"
#include "model/player.h"
#include "model/role.h"
#include "proxy/reward_proxy.h"

namespace tripod {
namespace {

constexpr double kColumnTop = 604;
constexpr double kOpenGiftRoom = 96;
constexpr double kOnlineGiftRoom = 110;
constexpr Seconds kSecondsPerMinute = 60;

// One count for each role, so that two roles on a device don't share their waiting time.
std::string onlineKey(const Player& player) {
  return "realm_online_time_" + player.role.sig_uid;
}

void offer(Widget& button, const std::optional<Gift>& gift) {
  button.setVisible(gift.has_value());
  button.setEnabled(gift.has_value());
}

}  // namespace

void restartOnlineCount(UserDefaults& defaults, const Player& player) {
  defaults.set(onlineKey(player), "0");
  defaults.flush();
}

// The dot's resting place is taken here, before an animation can have moved it.
GiftColumn::GiftColumn(Client& client, Widget& ui)
    : Service(client),
      openButton_(ui.find("btn_open")),
      onlineButton_(ui.find("btn_online_gift")),
      timeLimitButton_(ui.find("btn_time_limit")),
      dotRest_(onlineButton_.find("img_tips").position()) {
  openButton_.onTap([this] { claim(openingGift_); });
  onlineButton_.onTap([this] {
    if (onlineGift_ && secondsToWait() <= 0) claim(onlineGift_);
  });
  showOnLineGift();
  showOpenGift();
}

void GiftColumn::onClaimed(Catalog catalog) {
  if (catalog == Catalog::kOnline) {
    // Must come before the next gift is shown, because showing it counts a second at once and
    // would go on from the old count.
    storeOnlineCount(0);
    showOnLineGift();
  } else if (catalog == Catalog::kOpening) {
    showOpenGift();
  }
}

void GiftColumn::claim(const std::optional<Gift>& gift) {
  if (gift) get<RewardProxy>().get(gift->row->id);
}

void GiftColumn::showOpenGift() {
  openingGift_ = openingGiftNow(player());
  offer(openButton_, openingGift_);
  updateRightButtonPosition();
}

void GiftColumn::showOnLineGift() {
  onlineGift_ = nextGift(player(), Catalog::kOnline);
  offer(onlineButton_, onlineGift_);
  if (onlineGift_) {
    countSecond();
    // The timer may still run from the previous gift; a second one would count double.
    if (!online_timer_.active()) online_timer_ = stage().scheduler().every(lifetime(), 1, [this] { countSecond(); });
  } else {
    online_timer_.cancel();
  }
  updateRightButtonPosition();
}

void GiftColumn::updateRightButtonPosition() {
  // With both gifts showing, the buttons stand at 604, 508 and 398. Without the opening gift the
  // online one moves up to 604 and the last to 494.
  double y = kColumnTop;
  openButton_.setY(y);
  if (openButton_.isVisible()) y -= kOpenGiftRoom;
  onlineButton_.setY(y);
  if (onlineButton_.isVisible()) y -= kOnlineGiftRoom;
  timeLimitButton_.setY(y);
}

void GiftColumn::countSecond() {
  const std::string stored = defaults().get(onlineKey(player()));
  // Without a stored count the first call writes 0; later ones add 1.
  storeOnlineCount(stored.empty() ? 0 : toInt64(stored) + 1);
  showOnlineState();
}

void GiftColumn::showOnlineState() {
  const Seconds remaining = secondsToWait();
  const bool ready = remaining <= 0;
  onlineButton_.setText("lbl_time", ready ? "可领取" : numberToTime(remaining));

  Widget& dot = onlineButton_.find("img_tips");
  // Acts only when readiness changes, since otherwise the animation would start over every second.
  if (dot.isVisible() == ready) return;
  dot.setVisible(ready);
  dot.stopAllActions();
  dot.setPosition(dotRest_);
  if (ready) tips_play(dot);
}

void GiftColumn::storeOnlineCount(std::int64_t seconds) {
  defaults().set(onlineKey(player()), std::to_string(seconds));
  defaults().flush();
}

std::int64_t GiftColumn::secondsToWait() const {
  // Needs an online gift, which callers make sure of. A gift of 5 minutes with 240 seconds counted
  // leaves 60.
  return onlineGift_->require * kSecondsPerMinute - toInt64(defaults().get(onlineKey(player())));
}

}  // namespace tripod
