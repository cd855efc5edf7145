#pragma once

#include "proxy/proxy.h"

namespace tripod {

/// Saves the progress of the new-player guide.
class HelpProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  /// The step with that id has ended. A failure goes unnoticed.
  void save(int step) const { doCallInBackground("help.save", {{"step", std::to_string(step)}}); }
};

}  // namespace tripod
