#pragma once

#include <memory>

#include "engine/backend.h"

namespace tripod {

/// The machine's sound device, or a silent one when it has none.
std::unique_ptr<AudioDevice> openSdlAudio();

}  // namespace tripod
