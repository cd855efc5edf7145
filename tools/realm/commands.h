#pragma once

#include <functional>
#include <map>

#include "realm/call.h"

namespace tripod::realm {

/// The game commands by name.
class Commands {
 public:
  using Handler = std::function<void(Call&)>;

  /// Holds those of every group in commands/groups.inc.
  Commands();

  void add(const std::string& name, Handler handler);
  /// Null for an unknown command.
  const Handler* find(const std::string& name) const;

 private:
  std::map<std::string, Handler> handlers_;
};

/// The hero training's four slots in order, the free ones with `hero` 0.
inline constexpr int kTrainingSlots = 4;
Json trainingSlots(const Character& character);

}  // namespace tripod::realm
