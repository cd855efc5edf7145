#pragma once

#include "common/controls/tab_strip.h"
#include "shell/window.h"

namespace tripod {

struct Ring;

/// The rings of one tier: who holds each, for how long yet, and the prize that has grown meanwhile. The tier shown
/// last is shown again at every opening.
class LeiTaiWindow final : public WINDOW {
 public:
  static constexpr auto kName = kRingContestWindow;
  static constexpr int kTiers = 4;
  explicit LeiTaiWindow(Client& client) : WINDOW(client, kName, "brisko/leitai_ui.json") {}

 private:
  void create(const WindowParams&) override;
  void onEnter(const WindowParams& params) override;

  void catalogChange(int tier);
  /// Draws the rows again, where the list stands.
  void showTime() const;
  void fillRow(Widget& row, const Ring& ring) const;
  void challenge(int id) const;
  void showFirstVisitHint() const;

  TabStrip tabs_;
  int tier_ = 1;
};

}  // namespace tripod
