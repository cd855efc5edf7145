/*
 * Passes the window manager's requests on to the three bar views. The notice and the bottom bar
 * are attached to the stage's root, whereas the player bar is handed the scene that it has to sit
 * in.
 */
#include "common/bars/bars.h"

#include "common/bars/bottom.h"
#include "common/bars/top_notice.h"
#include "common/bars/top_role_info.h"
#include "engine/stage.h"
#include "shell/window_factory.h"

namespace tripod {

Bars::Bars(Client& client) : Service(client) {
  windows().setBars(*this);
}

void Bars::initTopAndBottom() {
  get<ccTopNotice>().addToParent(stage().root());
  get<ccBottom>().addToParent(stage().root());
}

void Bars::showTopNotice(bool flag) {
  get<ccTopNotice>().setVisible(flag);
}

void Bars::showBottom(bool flag) {
  get<ccBottom>().setVisible(flag);
}

void Bars::showRoleInfo(Node& scene) {
  get<ccTopRoleInfo>().show(scene);
}

void Bars::hideRoleInfo() {
  get<ccTopRoleInfo>().hide();
}

}  // namespace tripod
