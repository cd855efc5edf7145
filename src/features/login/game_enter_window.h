#pragma once

#include <optional>
#include <vector>

#include "features/login/updating_window.h"
#include "model/account.h"

namespace tripod {

struct ChannelLogin;

/// The start screen: updates, realm list, announcement, channel and account login, realm login, initial loads. Each
/// stage starts when the one before has sent its message, and buttons come alive as the road advances.
class GameEnterWindow final : public UpdatingWindow {
 public:
  static constexpr auto kName = kStartWindow;
  explicit GameEnterWindow(Client& client) : UpdatingWindow(client, kName, "brisko/game_enter.json") {}

 private:
  void create(const WindowParams&) override;
  void onEnter(const WindowParams&) override;
  void onExit(bool) override { flowers_.cancel(); }
  void onUpdated() override;
  void flowerDrop();

  void followAccount();
  void followRealm();

  void openPlatformLogin();
  void onPlatformLoginHandler(const ChannelLogin& answer);
  void logInWithOwnAccount();
  void onLoginFailed();
  /// Shows who has logged in and preselects `last`, or else the first realm.
  void welcome(std::optional<RealmInfo> last = std::nullopt);
  void selectRealm(std::optional<RealmInfo> realm);
  /// Asks for the list anew each time, since a spoiled one would otherwise stay until the next start.
  void changeServer();
  /// Once the road has passed the list, a new one only replaces it: after a realm login that failed, and for the
  /// realm list popup.
  void askForRealms();
  void takeFreshList();
  void start();
  /// Whether this account has reached the movie on this realm before. From now on it has.
  bool check();

  std::optional<std::vector<RealmInfo>> realms_;
  std::optional<RealmInfo> selected_realm_;
  /// Empty until the channel has logged the player in.
  std::string channel_uid_;
  bool channel_answered_ = false;
  /// The realm list popup opens when the fresh list comes.
  bool offers_realms_ = false;
  Timer flowers_;
};

}  // namespace tripod
