#pragma once

#include <string>

#include "data/pictures.h"
#include "data/reward.h"

namespace tripod {

class Fields;

/// How a gift, quest or shop offer is shown in a list.
struct OfferRow {
  int id = 0;
  /// The whole picture name, such as "12-1".
  std::string icon = "1-1";
  int grade = 0;
  std::string name;
  std::string desc;

  std::string picture() const { return featurePicture(icon); }
  void fields(Fields& f);
};

}  // namespace tripod
