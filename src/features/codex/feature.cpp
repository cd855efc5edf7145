/*
 * Adds the codex window to the client's window factory.
 */
#include "features/codex/feature.h"

#include "features/codex/issue_window.h"

namespace tripod {

void registerCodex(Client& client) {
  client.get<WindowFactory>().add<IssueWindow>();
}

}  // namespace tripod
