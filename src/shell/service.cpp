/*
 * Looks up the shell's services by type through the client. Defining these here lets the header
 * get by with forward declarations.
 */
#include "shell/service.h"

#include "engine/stage.h"
#include "shell/float_texts.h"
#include "shell/loading.h"
#include "shell/message_box.h"
#include "shell/sound_switches.h"
#include "shell/window_factory.h"

namespace tripod {

WindowFactory& Service::windows() const {
  return get<WindowFactory>();
}
FloatTexts& Service::floatTexts() const {
  return get<FloatTexts>();
}
MessageBox& Service::messagebox() const {
  return get<MessageBox>();
}
Loading& Service::loading() const {
  return get<Loading>();
}
BGM& Service::bgm() const {
  return get<BGM>();
}
SE& Service::se() const {
  return get<SE>();
}

// Without a callback or condition the box has only its close buttons. If another message is
// displayed, this text is dropped and the caller is not told.
void Service::tell(std::string text) const {
  messagebox().showText({.text = std::move(text)});
}

void Service::announce(std::string_view moment) const {
  stage().notifications().post(moment);
}

}  // namespace tripod
