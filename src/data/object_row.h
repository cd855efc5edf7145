#pragma once

#include <string>

#include "data/pictures.h"

namespace tripod {

class Fields;

/// The columns that all types of owned objects share. The defaults make the placeholder for an id without a row.
struct ObjectRow {
  int id = 0;
  int icon = kDefaultIcon;
  int grade = 0;
  std::string name = "未知";
  std::string desc;
  /// The key by which fate bonds name this type.
  int relation_id = 0;
  /// Place in the codex (0: not listed), the bag or the recruiting list.
  int index = 0;

  std::string picture() const { return smallPicture(icon); }
  void fields(Fields& f);
};

}  // namespace tripod
