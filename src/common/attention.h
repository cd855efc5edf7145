#pragma once

namespace tripod {

class Node;

/// Makes a red dot hop until its actions are stopped.
void tips_play(Node& dot);

}  // namespace tripod
