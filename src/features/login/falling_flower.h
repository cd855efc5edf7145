#pragma once

namespace tripod {

class Node;
class Random;

/// Lets one blossom tumble across the screen; it removes itself at the end of its way.
void dropFlower(Node& screen, Random& random);

}  // namespace tripod
