/*
 * Polls the chat on a timer and sends the player's messages, both through background calls.
 * `index_` goes out with each poll and is taken from the reply; `buffer` refuses what has been
 * seen, and the rest goes out as one `ChatRead`. A write ends with a poll of its own, so its
 * message comes back by the same path as the others. Logging out stops the timer and forgets the
 * messages and the index.
 */
#include "proxy/chatroom_proxy.h"

#include "data/fields.h"
#include "engine/stage.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_heros.h"
#include "model/role_juntuan.h"
#include "shell/message_box.h"
#include "shell/signals.h"

namespace tripod {
namespace {

constexpr double kPollSeconds = 10;
constexpr std::size_t kBufferSize = 21;
/// Shown for a write that no reply, or no readable one, has answered.
constexpr int kNetworkError = -1;

}  // namespace

void ChatMessage::fields(Fields& f) {
  f("index", index)("channel", channel)("guild", guild)("guid", guid);
  f("name", name)("content", content)("vip", vip)("icon", icon);
}

ChatroomProxy::ChatroomProxy(Client& client) : PROXY(client) {
  signals().connect<LoggedOut>(lifetime(), [this](const LoggedOut&) {
    pause();
    chat_list_.clear();
    index_ = 0;
  });
}

void ChatroomProxy::resume() {
  // A second `resume` polls again and restarts the ten seconds from now.
  pause();
  scheduleFunction();
  scheduler_ = stage().scheduler().every(lifetime(), kPollSeconds, [this] { scheduleFunction(); });
}

void ChatroomProxy::scheduleFunction() {
  const auto& legion = player().juntuan.info;
  read(ChatChannel::kWorld, legion ? legion->id : 0);
}

void ChatroomProxy::read(ChatChannel channel, int guild) {
  doCallInBackground("chatroom.read", {{"index", index_}, {"channel", static_cast<int>(channel)}, {"guild", guild}},
                     [this](const Reply& reply) { onRead(reply); });
}

void ChatroomProxy::write(const std::string& content, ChatChannel channel, int guild,
                          std::function<void(const ChatWritten&)> done) {
  const Json body{{"content", content},
                  {"channel", static_cast<int>(channel)},
                  {"name", player().role.char_name},
                  {"guild", guild},
                  {"vip", player().role.vip},
                  {"icon", player().heros.lordIcon()}};
  doCallInBackground("chatroom.write", body, [this, done = std::move(done)](const Reply& reply) {
    // An empty body or a server error code counts as a failure. `errorno` is then held at 0, so
    // the two boxes below cannot both open for one write.
    const bool failed = reply.body.isNull() || reply.body["error"]["code"].toInt() != 0;
    const int errorno = failed ? 0 : reply["errorno"].toInt();
    // The background channel shows no errors of its own, so the player is told here, wherever he is by then.
    if (failed) messagebox().show(kNetworkError);
    if (errorno != 0) messagebox().show(errorno);
    done({.errorno = errorno, .failed = failed});
    scheduleFunction();
  });
}

void ChatroomProxy::onRead(const Reply& reply) {
  if (!reply.hasRetval()) return;
  // A reply that gives no index keeps the current one, so the next poll asks from the same place.
  index_ = reply["index"].toInt64(index_);

  ChatRead news;
  for (ChatMessage& message : readRecord<std::vector<ChatMessage>>(reply["retval"])) {
    if (buffer(message)) news.messages.push_back(std::move(message));
  }
  if (reply["kicked"].toInt() == 1) {
    // With the legion gone from the model, the next scheduled poll sends 0 as its guild.
    player().juntuan.info.reset();
    player().juntuan.list.clear();
  }
  notify(news);
}

bool ChatroomProxy::buffer(const ChatMessage& message) {
  if (chat_list_.size() >= kBufferSize) chat_list_.pop_front();
  // Indexes must rise from front to back: with 40 at the back, a message of 40 or 38 is refused
  // and 41 is taken. An empty buffer takes any index.
  if (!chat_list_.empty() && chat_list_.back().index >= message.index) return false;
  chat_list_.push_back(message);
  return true;
}

}  // namespace tripod
