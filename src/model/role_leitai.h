#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/units.h"

namespace tripod {

class Fields;
struct Config;

struct Ring {
  int id = 0;
  /// The tier, 1 to 4.
  int catalog = 0;
  Amount reward = 0;
  Amount fee = 0;
  /// The holder; 0 while the ring is free.
  Guid playerguid = 0;
  std::string char_name;
  /// The holder's head; a ring held without one shows no head.
  std::optional<int> hero_id;
  int hero_level = 0;
  /// The holder's successful defences, and when the ring was taken.
  int win = 0;
  Seconds time = 0;

  /// The time held, from 0 (a start ahead of `now` counts as none) up to the holding period.
  Seconds heldAt(const Config& config, Seconds now) const;
  /// The holding time left, 0 once the period is over.
  Seconds leftAt(const Config& config, Seconds now) const;
  /// The base prize and what it has grown by in each whole interval held; an interval of 0 adds nothing.
  Amount prizeAt(const Config& config, Seconds now) const;
  void fields(Fields& f);
};

/// The ring contest.
struct RoleLeiTai {
  std::vector<Ring> info;

  /// Null when there is no such ring.
  Ring* getItemByID(int id);
};

}  // namespace tripod
