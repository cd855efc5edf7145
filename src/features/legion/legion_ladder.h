#pragma once

#include <string>
#include <vector>

#include "data/units.h"
#include "shell/popup.h"

namespace tripod {

/// One row of a legion ranking or member view.
struct LadderRow {
  /// The player whose lineup a touch on the portrait shows; 0 for a row without one.
  Guid guid = 0;
  std::string name;
  int level = 0;
  double power = 0;
  int heroType = 0;
  /// "3位", or nothing.
  std::string rank;
  /// The right-hand text: a title, a damage.
  std::string note;
  /// A frame of the war's badges, or nothing.
  std::string badge;
};

struct Ladder {
  std::string title;
  std::vector<LadderRow> rows;
  /// Named on close, for the guide.
  std::string closing = "juntuan_tz_ladder_close";
};

/// The one list popup of the legion: a legion's members, the dungeon's damage and the war's power ranking.
class LegionLadder final : public Popup {
 public:
  explicit LegionLadder(Client& client);
  void show(Ladder ladder);

 private:
  void onClosed() override;

  std::string closing_;
};

}  // namespace tripod
