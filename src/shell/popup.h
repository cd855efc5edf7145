#pragma once

#include "shell/view.h"
#include "shell/window_factory.h"
#include "shell/z_order.h"

namespace tripod {

struct PopupStyle {
  int z = z_order::kPopup;
  /// Whether it zooms in and out.
  bool animated = true;
  /// How dark the screen beneath gets, 0 to 255.
  int dim = 150;
  /// Leaves the zoom-in out, and keeps the zoom-out.
  bool opensAtOnce = false;
};

/// The base of all popups. A popup lies on the base scene over whatever screen is current and blocks what is beneath
/// it. Its widgets are built at each showing, so it needs one `show(...)`:
///
///     void ccItemInfo::show(const ItemRow& item) {
///       if (!open()) return;
///       ui().setText("lbl_name", item.name);
///     }
class Popup : public View {
 public:
  Popup(Client& client, std::string layout, PopupStyle style = {});

  /// From the accepted showing until the closing has ended.
  bool display() const { return isBuilt(); }
  bool isClosing() const { return closing_; }
  /// Starts the closing. From here on the popup ignores touches, and its scope has ended.
  void hide();
  /// Closes without the animation, as a button does that opens a screen.
  void hideAtOnce();

 protected:
  /// False when the popup is displayed already or its layout is broken. Else builds and attaches it, with `btn_close`
  /// and `btn_close_1` wired to `hide` where the layout has them.
  [[nodiscard]] bool open();
  /// Moves this showing to another z order.
  void setZ(int z);

  /// The closing starts; the widgets are still there.
  virtual void onHide() {}
  /// The widgets are gone, and the popup can be shown again.
  virtual void onClosed() {}

 private:
  void beginClosing();
  void remove();

  std::string layout_;
  PopupStyle style_;
  /// Dims and blocks the screen, and holds `layerBackground_`, which zooms.
  std::shared_ptr<Widget> ground_;
  std::shared_ptr<Widget> layerBackground_;
  bool closing_ = false;
};

}  // namespace tripod
