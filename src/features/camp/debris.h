#pragma once

namespace tripod {

class Node;
class Random;

/// Sends the node tumbling in an arc to one side and down, and then removes it.
void knockAway(Node& piece, Random& random);

}  // namespace tripod
