#pragma once

#include <deque>

#include "features/home/gift_column.h"
#include "proxy/chatroom_proxy.h"
#include "shell/window.h"

namespace tripod {

/// The home screen: the lord's figures over a town from which nearly every feature is opened.
class MainWindow final : public WINDOW {
 public:
  static constexpr auto kName = kHomeWindow;
  explicit MainWindow(Client& client);

 private:
  void create(const WindowParams&) override;
  void onEnter(const WindowParams&) override;
  void listenForNews();
  void prepareExit() override;

  void wireEntries();
  void wireBuildings();
  /// Whether the lord has that level; if not, says so above the building.
  bool checkLevel(int level, const Widget& building);
  void pigeonFly();

  void greet();
  void showReminders();
  void showBagDot();
  void showLord();
  void showCurrencies();
  void showPower();
  void showStores();
  void regenerate();

  void queueChat(const std::vector<ChatMessage>& messages);
  void stepTicker();

  std::optional<GiftColumn> gifts_;
  /// The chat messages that the ticker has yet to show.
  std::deque<ChatMessage> chatroom_msg_;
  Timer ticker_;
  Timer regeneration_;
  bool lowerLineIsNext_ = true;
  bool firstEntry_ = true;
};

}  // namespace tripod
