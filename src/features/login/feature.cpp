/*
 * Makes the login windows known to the client's window factory, which the login road asks for its
 * next window at each change of screen.
 */
#include "features/login/feature.h"

#include "features/login/create_role_window.h"
#include "features/login/game_enter_window.h"
#include "features/login/movie_window.h"
#include "features/login/splash_window.h"
#include "features/login/update_window.h"

namespace tripod {

void registerLogin(Client& client) {
  auto& windows = client.get<WindowFactory>();
  windows.add<SplashWindow>();
  windows.add<UpdateWindow>();
  windows.add<GameEnterWindow>();
  windows.add<MovieWindow>();
  windows.add<CreateRoleWindow>();
}

}  // namespace tripod
