#pragma once

#include <deque>
#include <vector>

#include "data/map_rows.h"
#include "shell/popup.h"

namespace tripod {

/// Plays a story exchange over the current screen: each tap slides the next speech in, and the tap after the last one
/// closes the overlay.
class DialogueOverlay final : public Popup {
 public:
  explicit DialogueOverlay(Client& client);

  /// `onClose` is called once the overlay has gone; without lines, at once. While the overlay is displayed the new
  /// lines and `onClose` take the place of the old ones, from the next tap on, even one during a slide.
  void show(std::vector<DialogueLine> lines, std::function<void()> onClose);

 private:
  void nextLine();
  void addPanel(const DialogueLine& line);
  void makeRoom();
  void slideInNewest();
  void onClosed() override;

  std::vector<DialogueLine> lines_;
  std::size_t next_line_ = 0;
  /// While panels move, taps are ignored.
  bool busy_ = false;
  /// Oldest first.
  std::deque<std::shared_ptr<Widget>> panels_;
  std::function<void()> on_close_;
};

}  // namespace tripod
