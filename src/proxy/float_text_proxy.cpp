/*
 * Asks for marquee messages from `index_` on, remembers the index that the reply gives and hands
 * the texts to the caller. Logging out returns the index to 0 for the next account.
 */
#include "proxy/float_text_proxy.h"

#include "shell/signals.h"

namespace tripod {

FloatTextProxy::FloatTextProxy(Client& client) : PROXY(client) {
  signals().connect<LoggedOut>(lifetime(), [this](const LoggedOut&) { index_ = 0; });
}

void FloatTextProxy::read(OnTexts onTexts) {
  const auto onReply = [this, onTexts = std::move(onTexts)](const Reply& reply) {
    index_ = reply["index"].toInt64(index_);
    std::vector<std::string> texts;
    for (const Json& entry : reply["retval"].items()) texts.push_back(entry["text"].toText());
    onTexts(texts);
  };
  doCallInBackground("float_text.read", {{"index", index_}}, onReply);
}

}  // namespace tripod
