/*
 * Adds the three windows that deal with moves to the factory of the client's windows, fetched once
 * for all three.
 */
#include "features/moves/feature.h"

#include "features/moves/zhaoshi_enchant_window.h"
#include "features/moves/zhaoshi_list_window.h"
#include "features/moves/zhaoshi_select_window.h"

namespace tripod {

void registerMoves(Client& client) {
  auto& windows = client.get<WindowFactory>();
  windows.add<ZhaoshiListWindow>();
  windows.add<ZhaoShiEnchantWindow>();
  windows.add<ZhaoshiSelectWindow>();
}

}  // namespace tripod
