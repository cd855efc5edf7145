#pragma once

#include "shell/popup.h"

namespace tripod {

/// The treasure bowl: the silver that it holds, its rate and the next level's, which costs ingots up to a cap that the
/// VIP level sets. It lies beneath float texts and boxes.
class ccCampJubaopen final : public Popup {
 public:
  static constexpr int kLevelsPerVip = 5;
  explicit ccCampJubaopen(Client& client);

  void show();
  /// Redraws from the camp record; the silver is counted as of now and does not tick.
  void update();

 private:
  void upgrade();
};

/// The tower: the merit of this level and the next, and the silver and materials that the next one costs.
class ccCampTai final : public Popup {
 public:
  explicit ccCampTai(Client& client);

  void show();
  void update();
};

/// The camp ranking, in the server's order; a touch on a portrait shows that player's lineup.
class ccCampLadder final : public Popup {
 public:
  explicit ccCampLadder(Client& client) : Popup(client, "brisko/camp_ladder_ui.json") {}

  void show();
};

}  // namespace tripod
