#include "proxy/friend_proxy.h"

#include "shell/float_texts.h"

namespace tripod {

void FriendProxy::look(Guid /*guid*/, const Node* at) {
  floatTexts().showComingSoon(at);
}

}  // namespace tripod
