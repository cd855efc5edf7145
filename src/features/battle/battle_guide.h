#pragma once

#include <functional>

namespace tripod {

class HelpNavOverlay;

namespace combat {
struct HelpMarker;
}

/// Shows a replay's guide marker. Only the finger form calls `resume`.
void showHelpMarker(HelpNavOverlay& overlay, const combat::HelpMarker& help, std::function<void()> resume);

/// Explains the cards and the energy, unless the role has seen that. Returns whether it does.
bool showFirstCombatGuide(HelpNavOverlay& overlay, std::function<void()> resume);

}  // namespace tripod
