#pragma once

namespace tripod {

// On the lineup screen `UpdateParams` redraws the selected troop, and `PageParams` turns to a page, which here counts
// from 0.

/// Makes the lineup screen rebuild its strip and pages, after a troop has got another hero.
struct InitParams {};

/// Opens "equipment_select", "zhaoshi_select", "horse_select" or "soldier_select" to change what a troop holds.
struct ChangeParams {
  /// The troop, from 1.
  int index = 1;
  /// The equipment type, 1 to 3, or the move slot, 1 or 2.
  int slot = 1;
};

}  // namespace tripod
