#pragma once

#include "data/flag_string.h"

namespace tripod {

class Fields;

/// The types that the player has ever owned, by type id.
struct IssueInfo {
  FlagString hero;
  FlagString equip;
  FlagString skill;
  FlagString horse;

  void fields(Fields& f);
};

/// The collection codex.
struct RoleIssue {
  IssueInfo info;
};

}  // namespace tripod
