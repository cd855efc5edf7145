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

/// The list popup that the legion's rankings share.
class LegionLadder : public Popup {
 public:
  void show(Ladder ladder);

 protected:
  explicit LegionLadder(Client& client);

 private:
  void onClosed() override;

  std::string closing_;
};

/// Another legion's members, from the legion list.
class JunTuanView final : public LegionLadder {
 public:
  explicit JunTuanView(Client& client) : LegionLadder(client) {}
};

/// The damage dealt to the dungeon's boss.
class JunTuanFBLadder final : public LegionLadder {
 public:
  explicit JunTuanFBLadder(Client& client) : LegionLadder(client) {}
};

/// The legions of the war by power.
class JunTuanTZLadder final : public LegionLadder {
 public:
  explicit JunTuanTZLadder(Client& client) : LegionLadder(client) {}
};

}  // namespace tripod
