#pragma once

#include "common/pages/page.h"
#include "model/skill_books.h"

namespace tripod {

/// The moves of which the player holds fragments: a complete one is composed, a missing fragment robbed.
class PiecePage final : public Page {
 public:
  explicit PiecePage(Client& client) : Page(client, {"brisko/piece_ui.json", "btn_piece", "招式残页"}) {}

 private:
  void create() override;
  void update() override;
  void fillCell(Widget& cell, const SkillBook& book) const;
  void act(const SkillBook& book) const;
  void showFirstVisitHint() const;
};

}  // namespace tripod
