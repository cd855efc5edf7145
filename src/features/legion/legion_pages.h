#pragma once

#include <vector>

#include "shell/window_params.h"

namespace tripod {

class Client;
class Page;

/// The pages of a member to which a fight returns; the legion counts its tabs from 1.
inline constexpr PageParams kDungeonPage = PageParams::fromOne(4);
inline constexpr PageParams kWarPage = PageParams::fromOne(5);

/// The pages of the legion window: a member's, or the legion list alone.
std::vector<Page*> legionPages(Client& client, bool member);

}  // namespace tripod
