#pragma once

#include <string_view>
#include <vector>

#include "data/instance_string.h"
#include "model/container.h"
#include "model/gains.h"

namespace tripod {

/// A container with one stack for each type. Stacks are never removed, and may fall to 0 or below.
template <class Stack>
class Stacks : public Container<Stack> {
 public:
  using Container<Stack>::Container;
  using typename Container<Stack>::Pointer;

  /// Adds the amounts of an instance string and returns what was added.
  std::vector<StackGain<Stack>> inc(std::string_view text) {
    std::vector<StackGain<Stack>> gained;
    for (const NumberList& record : InstanceString::parse(text).records) {
      gained.push_back({inc(record.at(1), record.at(2)), record.at(2)});
    }
    return gained;
  }

  /// Changes a type's stack by the amount, creating it when it is missing.
  Pointer inc(int typeId, Amount amount) {
    Pointer stack = find(typeId);
    if (!stack) stack = this->add({typeId, 0});
    stack->data.amount += amount;
    return stack;
  }

 protected:
  Pointer find(int typeId) const {
    return this->firstWhere([&](const Stack& stack) { return stack.data.typeId() == typeId; });
  }
};

}  // namespace tripod
