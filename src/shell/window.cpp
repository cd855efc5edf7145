#include "shell/window.h"

#include "base/log.h"
#include "engine/stage.h"
#include "engine/widgets/panel.h"
#include "shell/z_order.h"

namespace tripod {

WINDOW::WINDOW(Client& client, std::string name, std::string layout)
    : View(client), name_(std::move(name)), layout_(std::move(layout)) {}

void WINDOW::showBars() const {
  showOuterBars();
  windows().showRoleInfo(scene());
}

void WINDOW::showOuterBars() const {
  windows().showTopNotice(true);
  windows().showBottom(true);
}

void WINDOW::hideBars() const {
  windows().showTopNotice(false);
  windows().showBottom(false);
}

void WINDOW::init() {
  scene_ = stage().make<Panel>(kDesignSize);
  scene_->setName(name_);
  Widget& widgets = build(layout_, *scene_);
  if (widgets.name() == name_) widgets.setName("");  // A path would name the screen twice.
}

void WINDOW::raise() {
  stage().root().addChild(scene_, z_order::kScreen);
  scene_->setVisible(true);
}

// Hidden, it takes no touches and costs no drawing, while its actions and timers go on.
void WINDOW::keep() {
  scene_->setVisible(false);
}

void WINDOW::tearDown() {
  log().guard([this] { prepareExit(); });
  discard();
  std::exchange(scene_, nullptr)->removeFromParent();
}

}  // namespace tripod
