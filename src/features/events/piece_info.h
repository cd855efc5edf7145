#pragma once

#include <functional>

#include "model/skill_books.h"
#include "shell/popup.h"

namespace tripod {

/// A move's fragments: how many pieces of each are held, what they sell for, and the way to compose the move.
class ccPieceInfo final : public Popup {
 public:
  explicit ccPieceInfo(Client& client) : Popup(client, "brisko/piece_info_ui.json") {}

  /// Does nothing without a move, or while the popup is shown.
  void show(const SkillBook& book);

 private:
  void showMove(const SkillRow& move) const;
  void showSlots(const SkillRow& move) const;
  void sell(const SkillRow& move);
};

}  // namespace tripod
