#pragma once

#include <deque>
#include <memory>

#include "proxy/chatroom_proxy.h"
#include "shell/window.h"

namespace tripod {

/// The chat: the newest messages as speech bubbles, by channel, and a field to write in.
class ChatRoomWindow final : public WINDOW {
 public:
  static constexpr auto kName = kChatWindow;
  explicit ChatRoomWindow(Client& client) : WINDOW(client, kName, "brisko/chatroom_ui.json") {}

 private:
  enum View { kNoView, kAll, kWorld, kLegion };

  struct Bubble {
    ChatMessage message;
    std::shared_ptr<Widget> node;
  };

  void create(const WindowParams&) override;
  void onEnter(const WindowParams&) override;
  void prepareExit() override;

  void catalogChange(View view);
  void onRead(const std::vector<ChatMessage>& messages);
  bool shows(const ChatMessage& message) const;
  void addBubble(const ChatMessage& message);
  void layOut();
  void clearBubbles();
  void showLegionTab();
  void send();
  void onWritten(const ChatWritten& written);
  bool inLegion() const;
  int legionId() const;

  std::shared_ptr<const Widget> left_;
  std::shared_ptr<const Widget> right_;
  std::deque<Bubble> bubbles_;
  View view_ = kNoView;
  /// Kept from one visit to the next.
  ChatChannel sendChannel_ = ChatChannel::kWorld;
};

}  // namespace tripod
