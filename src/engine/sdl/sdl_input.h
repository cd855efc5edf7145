#pragma once

#include <SDL.h>

#include "engine/geometry.h"

namespace tripod {

class Stage;

/// Passes an event on as the stage's input: the left button or a finger is touch, Escape is the back key, and S shakes
/// the device while no text is being entered.
void deliverInput(const SDL_Event& event, const Transform& windowToDesign, Stage& stage);

}  // namespace tripod
