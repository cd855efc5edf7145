#include "features/login/enter_home.h"

#include "common/guide/help_nav.h"
#include "shell/loading.h"
#include "shell/sound_switches.h"

namespace tripod {

void enterHome(Client& client) {
  // First, so that an overlay which the home screen raises for a request of its own stays up.
  client.get<Loading>().hide();
  client.get<WindowFactory>().replaceWindow(kHomeWindow);
  client.get<ccHelpNav>().resume();
  client.get<BGM>().play();
}

}  // namespace tripod
