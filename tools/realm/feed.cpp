/*
 * Appends numbered lines to a list in the world's shared state and answers polls with those that a
 * client has not seen. Adding also drops the line that has become too old.
 */
#include "realm/feed.h"

#include "realm/world.h"

namespace tripod::realm {

void Feed::add(Json line) const {
  const Amount index = world_->nextId(name_);
  line.set("index", index);
  const Record lines = world_->shared(name_);
  lines.child(index).set(std::move(line));
  lines.child(index - kept_).erase();
}

Json Feed::since(Amount seen) const {
  // Ends as the index of the last line visited, which relies on the children coming in rising
  // order. An empty feed answers 0 and no lines.
  Amount newest = 0;
  Json news = Json::list();
  for (const Record& line : world_->shared(name_).children()) {
    newest = line["index"];
    if (newest > seen) news.push(line.json());
  }
  return {{"index", newest}, {"retval", news}};
}

}  // namespace tripod::realm
