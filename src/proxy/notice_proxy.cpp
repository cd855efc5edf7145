/*
 * Both entry points send the same request and differ in what giving up does: `get` then posts an
 * empty `NoticeLoaded`, while `get_realm` posts nothing.
 */
#include "proxy/notice_proxy.h"

namespace tripod {

void NoticeProxy::get() {
  request([this] { notify(NoticeLoaded{}); });
}

void NoticeProxy::get_realm() {
  request({});
}

void NoticeProxy::request(std::function<void()> onGiveUp) {
  const auto onReply = [this](const Reply& reply) {
    const Json& texts = reply["notice"];
    notify(texts.isList() ? NoticeLoaded{texts.toTexts()} : NoticeLoaded{});
  };
  doCall("notice.get", {}, onReply, {.overlay = Overlay::kTransparent, .onGiveUp = std::move(onGiveUp)});
}

}  // namespace tripod
