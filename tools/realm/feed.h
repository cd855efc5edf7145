#pragma once

#include "realm/record.h"

namespace tripod::realm {

class World;

/// A handle to numbered lines that every client polls for, such as the marquee's. Only the newest are kept.
class Feed {
 public:
  Feed(World& world, std::string name, Amount kept) : world_(&world), name_(std::move(name)), kept_(kept) {}

  /// The line gets the next `index`.
  void add(Json line) const;
  /// The reply to a poll: the newest `index`, and as `retval` the lines after the one that the client has seen.
  Json since(Amount seen) const;

 private:
  World* world_;
  std::string name_;
  Amount kept_;
};

}  // namespace tripod::realm
