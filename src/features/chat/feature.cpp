/*
 * Adds the chat window to the client's window factory.
 */
#include "features/chat/feature.h"

#include "features/chat/chat_room_window.h"

namespace tripod {

void registerChat(Client& client) {
  client.get<WindowFactory>().add<ChatRoomWindow>();
}

}  // namespace tripod
