#pragma once

#include <string>

namespace tripod {

class Fields;

/// A step of the new-player guide. Empty texts mean none.
struct HelpNavRow {
  int id = 0;
  std::string dialogue;
  double x = 0;
  double y = 0;
  double tips_y = 0;
  /// The notification that ends the step.
  std::string command;
  /// The screen opened when the step starts.
  std::string window;
  /// Above 0: the step is saved to the server when it ends.
  int save = 0;
  std::string sound;

  void fields(Fields& f);
};

/// A feature that opens at a player level.
struct LevelUpNewRow {
  int level = 0;
  std::string name;
  /// The screen and page that the go button opens.
  std::string windows;
  int index = 0;

  std::string picture() const { return "images/level_up/level_up_" + name + ".png"; }
  void fields(Fields& f);
};

}  // namespace tripod
