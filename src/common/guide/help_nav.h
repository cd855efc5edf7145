#pragma once

#include <string_view>

#include "shell/service.h"

namespace tripod {

struct HelpNavRow;

/// The new-player guide. Each step opens a window or points at a spot, and then waits for an engine notification.
class ccHelpNav final : public Service {
 public:
  explicit ccHelpNav(Client& client);

  /// Starts at the role's saved step, unless the guide is finished. The home screen must be open.
  void resume();

  /// Starts over, leaving out that many steps; `next` plays the first of the others.
  void init(int skipped);
  void next();
  /// The current step's advice; a step without any hides the overlay.
  void show();
  /// Removes the overlay; the step goes on waiting.
  void hide();

  /// Null while no step is being played.
  const HelpNavRow* current() const;

 private:
  void onMoment(std::string_view name);
  void endStep();

  /// Positions in the guide's table, from 1; 0 for no current step.
  int current_ = 0;
  int next_ = 1;
  Scope observation_;
};

}  // namespace tripod
