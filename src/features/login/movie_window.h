#pragma once

#include "shell/window.h"

namespace tripod {

class Armature;

/// The opening movie. It is kept while its battle plays, and goes on when that returns with `MovieParams`.
class MovieWindow final : public WINDOW {
 public:
  static constexpr auto kName = kMovieWindow;
  explicit MovieWindow(Client& client) : WINDOW(client, kName, "brisko/movie_ui.json") {}

 private:
  void create(const WindowParams&) override;
  void onEnter(const WindowParams& params) override;
  void onFrameEvent(const std::string& event);
  void showScene(int number);
  Armature& movie() const;
};

}  // namespace tripod
