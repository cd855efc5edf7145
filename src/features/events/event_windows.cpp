#include "features/events/event_windows.h"

#include "proxy/juntuan_proxy.h"

namespace tripod {

// An application to a legion that is answered here asks the page in sight afresh.
void ActivityTimeLimitWindow::create(const WindowParams& params) {
  EventWindow::create(params);
  listen<LegionApplied>([this] { updateCurrent(); });
}

}  // namespace tripod
