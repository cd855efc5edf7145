#pragma once

#include <string>

#include "data/gear_rows.h"

// The pictures that a battle record asks for.
namespace tripod {

class Widget;

/// "combat_solider_2.png"
std::string soldierBadge(Arm kind);

/// A record may name an icon that this client lacks; the image then keeps what the layout gave it.
void showRecordIcon(Widget& image, const std::string& picture);

}  // namespace tripod
