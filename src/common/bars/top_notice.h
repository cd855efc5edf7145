#pragma once

#include <deque>

#include "shell/view.h"

namespace tripod {

/// The marquee along the top edge: the server's messages and built-in tips, one after the other.
class ccTopNotice final : public View {
 public:
  explicit ccTopNotice(Client& client);

  /// Also starts the polling. Does nothing while the marquee exists.
  void addToParent(Node& parent);
  /// These two do nothing before the marquee exists.
  void setVisible(bool flag);
  void addText(const std::string& text);

 private:
  void poll();
  void onPolled(const std::vector<std::string>& texts);
  void scroll();

  std::deque<std::string> list_;
  Timer scroller_;
  std::size_t polls_ = 0;
};

}  // namespace tripod
