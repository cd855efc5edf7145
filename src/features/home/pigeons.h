#pragma once

namespace tripod {

class Node;
class Random;

/// Sends a flight of pigeons across `scene`. Each removes itself at the end of its path.
void launchPigeons(Node& scene, Random& random);

}  // namespace tripod
