#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/number_list.h"

namespace tripod {

/// Records joined by "," whose fields are numbers joined by blanks: how replies name gained and lost objects.
struct InstanceString {
  std::vector<NumberList> records;

  static InstanceString parse(std::string_view text);
  std::string text() const;
};

}  // namespace tripod
