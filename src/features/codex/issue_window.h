#pragma once

#include <optional>
#include <vector>

#include "common/controls/tab_strip.h"
#include "engine/geometry.h"
#include "shell/window.h"

namespace tripod {

struct ObjectRow;

/// The collection codex: every listed hero, equipment, move and mount type, coloured once the player has owned one.
class IssueWindow final : public WINDOW {
 public:
  static constexpr auto kName = kCodexWindow;
  explicit IssueWindow(Client& client) : WINDOW(client, kName, "brisko/issue_ui.json") {}

 private:
  enum Tab { kHeroes = 1, kEquipment, kMoves, kMounts };

  void create(const WindowParams&) override;
  void onEnter(const WindowParams&) override;
  void prepareExit() override { tabs_ = {}; }

  void catalogChange(int tab);
  void UpdateList();
  void turnPage(int step);
  void fillCell(Widget& cell, const ObjectRow& row);
  bool isOwned(int id) const;
  void showPreview(const ObjectRow& row);

  TabStrip tabs_;
  std::vector<const ObjectRow*> rows_;
  int page_ = 1;
  int pages_ = 0;
  std::optional<Color> plainName_;
};

}  // namespace tripod
