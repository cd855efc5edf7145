#pragma once

#include <vector>

namespace tripod {

class Client;
class Page;

/// The pages of the legion window: a member's, or the legion list alone.
std::vector<Page*> legionPages(Client& client, bool member);

}  // namespace tripod
