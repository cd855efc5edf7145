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
  get<TopNotice>().addToParent(stage().root());
  get<Bottom>().addToParent(stage().root());
}

void Bars::showTopNotice(bool flag) {
  get<TopNotice>().setVisible(flag);
}

void Bars::showBottom(bool flag) {
  get<Bottom>().setVisible(flag);
}

void Bars::showRoleInfo(Node& scene) {
  get<TopRoleInfo>().show(scene);
}

void Bars::hideRoleInfo() {
  get<TopRoleInfo>().hide();
}

}  // namespace tripod
