#pragma once

#include <deque>

#include "data/units.h"
#include "engine/scheduler.h"
#include "proxy/proxy.h"

namespace tripod {

class Fields;

enum class ChatChannel { kNone, kWorld, kLegion };

struct ChatMessage {
  /// Rises with each message.
  std::int64_t index = 0;
  ChatChannel channel = ChatChannel::kNone;
  /// The legion of a legion message.
  int guild = 0;
  Guid guid = 0;
  std::string name;
  std::string content;
  int vip = 0;
  /// The portrait of the sender's lord.
  int icon = 0;

  void fields(Fields& f);
};

/// A poll has been answered.
struct ChatRead {
  static constexpr auto kMethod = "read";
  /// Those not seen before, oldest first.
  std::vector<ChatMessage> messages;
};

/// How a message that was written has fared.
struct ChatWritten {
  /// The server's refusal, or 0.
  int errorno = 0;
  /// No reply came, it could not be read, or the server failed: the text was not taken and should be kept.
  bool failed = false;
};

/// Polls the chat in the background and keeps its newest messages.
class ChatroomProxy final : public PROXY {
 public:
  explicit ChatroomProxy(Client& client);

  void read(ChatChannel channel, int guild);
  /// Sends a message as the player, tells him of a refusal or a failure, and polls at once whatever comes of it.
  void write(const std::string& content, ChatChannel channel, int guild, std::function<void(const ChatWritten&)> done);
  /// One poll, which brings the messages of both channels.
  void scheduleFunction();
  /// Polls at once and then regularly, until `pause`.
  void resume();
  void pause() { scheduler_.cancel(); }

  /// Oldest first.
  const std::deque<ChatMessage>& chat_list() const { return chat_list_; }

 private:
  void onRead(const Reply& reply);
  /// False for a message that has been seen.
  bool buffer(const ChatMessage& message);

  std::deque<ChatMessage> chat_list_;
  std::int64_t index_ = 0;
  Timer scheduler_;
};

}  // namespace tripod
