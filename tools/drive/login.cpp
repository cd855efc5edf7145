#include <fmt/core.h>

#include "drive/driver.h"
#include "engine/widgets/widget.h"
#include "model/account.h"
#include "model/player.h"
#include "shell/params/battle_params.h"

namespace tripod {
namespace {

constexpr int kMostSteps = 600;
constexpr int kMostMessages = 8;
constexpr double kPauseSeconds = 0.3;
/// A start button that does not lead on this often calls for another realm list or account.
constexpr int kStartsBeforeAnotherAccount = 3;
constexpr int kMostRetries = 3;

/// Looks at the screen and does what a player in a hurry would do next.
class Traveller {
 public:
  Traveller(Driver& driver, std::string password) : driver_(driver), password_(std::move(password)) {}

  /// False once there is nothing left to do.
  bool step() {
    if (closeMessage() || closePopup()) return true;
    const std::string window = driver_.window();
    if (window == "main") return driver_.isVisible("pnl_loading");

    if (window == "game_enter") {
      logIn();
    } else if (window == "movie") {
      tapIfPossible("btn_skip");
    } else if (window == "create_role") {
      createLord();
    } else if (window == kBattleWindow) {
      leaveBattle();
    } else if (window != "splash" && window != "update") {
      driver_.open("main");
    }
    return true;
  }

 private:
  bool tapIfPossible(std::string_view path) {
    if (!driver_.canTap(path)) return false;
    driver_.tap(path);
    return true;
  }

  bool closeMessage() {
    if (!driver_.canTap("messagebox/btn_close")) return false;
    if (++messages_ > kMostMessages) throw DriverError("cannot log in: " + driver_.text("messagebox/lbl_msg"));
    // Asking again and again where an address is wrong leads nowhere: after a few the player gives up instead, which
    // fetches the realms afresh.
    if (messages_ > kMostRetries && tapIfPossible("messagebox/btn_close")) return true;
    return tapIfPossible("messagebox/btn_ok") || tapIfPossible("messagebox/btn_close");
  }

  /// The sign-in popup closes only by signing in.
  bool closePopup() {
    return tapIfPossible("popup/btn_close") || tapIfPossible("popup/btn_close_1") ||
           tapIfPossible("popup/btn_qiandao") || tapIfPossible("popup/btn_cancel");
  }

  /// A fight watched or fought in the game ends on a panel that closes it; the opening movie's has none and asks for a
  /// touch instead.
  void leaveBattle() {
    if (!tapIfPossible("pnl_review/btn_close") && !tapIfPossible("pnl_result/btn_close")) {
      driver_.touch(Driver::kMovieBattleSpot);
    }
  }

  void logIn() {
    if (driver_.canTap("login/btn_login")) {
      const bool tryStoredName = !driver_.text("login/tf_username").empty() && !std::exchange(triedStoredName_, true);
      if (tryStoredName && !password_.empty()) driver_.type("login/tf_password", password_);
      driver_.tap(tryStoredName ? "login/btn_login" : "login/btn_register_1key");
    } else if (tapIfPossible("realm_list/pnl_realm")) {
      return;
    } else if (driver_.canTap("btn_start")) {
      const bool loggedIn = !driver_.text("lbl_server_name").empty() && !driver_.player().account.auth_key.empty();
      const bool isRefused = starts_ >= kStartsBeforeAnotherAccount;
      // Without a list the start button does nothing, and a realm that cannot be reached may have been listed wrongly:
      // asking for the realms again goes on.
      const bool hasNoRealm = driver_.text("lbl_server_name").empty();
      const bool asksRealms = hasNoRealm || !std::exchange(askedRealms_, true);
      if ((isRefused || hasNoRealm) && asksRealms && tapIfPossible("btn_change_server")) {
        starts_ = 0;
        return;
      }
      if ((!loggedIn || isRefused) && tapIfPossible("btn_change_account")) {
        starts_ = 0;
        return;
      }
      ++starts_;
      driver_.tap("btn_start");
    }
  }

  void createLord() {
    if (!driver_.isVisible("btn_create")) return driver_.touch(driver_.find("img_1").worldBox().center());
    if (!driver_.canTap("btn_create")) return;
    if (std::exchange(triedOwnName_, true)) {
      driver_.wait(1);  // Names are drawn by the second.
      driver_.tap("btn_random");
    } else {
      driver_.type("TextField_30337", Driver::kLordName);
    }
    driver_.tap("btn_create");
  }

  Driver& driver_;
  std::string password_;
  int messages_ = 0;
  int starts_ = 0;
  bool triedStoredName_ = false;
  bool askedRealms_ = false;
  bool triedOwnName_ = false;
};

}  // namespace

void Driver::login(const std::string& password) {
  if (window().empty()) start();
  Traveller traveller(*this, password);
  for (int steps = 0; steps < kMostSteps; ++steps) {
    wait(kPauseSeconds);
    if (!traveller.step()) return;
  }
  throw DriverError(fmt::format("the way to the home screen ends on \"{}\"", window()));
}

}  // namespace tripod
