#pragma once

namespace tripod {

class Node;

/// What the window manager needs of the marquee, the player bar and the bottom bar.
class SharedBars {
 public:
  virtual ~SharedBars() = default;

  /// Puts the marquee and the bottom bar on the base scene, unless they are there.
  virtual void initTopAndBottom() = 0;
  virtual void showTopNotice(bool flag) = 0;
  virtual void showBottom(bool flag) = 0;
  virtual void showRoleInfo(Node& scene) = 0;
  virtual void hideRoleInfo() = 0;
};

}  // namespace tripod
