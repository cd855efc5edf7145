#include "features/moves/feature.h"

#include "features/moves/move_enchant_window.h"
#include "features/moves/move_list_window.h"
#include "features/moves/move_select_window.h"

namespace tripod {

void registerMoves(Client& client) {
  auto& windows = client.get<WindowFactory>();
  windows.add<MoveListWindow>();
  windows.add<MoveEnchantWindow>();
  windows.add<MoveSelectWindow>();
}

}  // namespace tripod
