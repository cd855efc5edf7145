#pragma once

#include "shell/window.h"

namespace tripod {

struct CampTaskDone;

/// The camp's hub. It plays out each task that has been done, and offers a waiting wild mount at every entry.
class CampWindow final : public WINDOW {
 public:
  static constexpr auto kName = kCampWindow;
  explicit CampWindow(Client& client) : WINDOW(client, kName, "brisko/camp_ui.json") {}

 private:
  void create(const WindowParams&) override;
  void onEnter(const WindowParams& params) override;
  void prepareExit() override;

  void update();
  void playOut(const CampTaskDone& done);
  void openBattle(const CampTaskDone& done);
  void judgeAnswer(const CampTaskDone& done);
};

}  // namespace tripod
