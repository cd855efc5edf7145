/*
 * Asks for a legion name, shows the price from the config and passes the name to the caller's
 * callback, which does the founding.
 */
#include "features/legion/juntuan_create.h"

#include "engine/widgets/text_field.h"
#include "features/legion/legion_moments.h"
#include "model/config.h"
#include "model/player.h"

namespace tripod {

JunTuanCreate::JunTuanCreate(Client& client) : Popup(client, "brisko/juntuan_create_ui.json") {}

void JunTuanCreate::show(std::function<void(const std::string& name)> onNamed) {
  if (!open()) return;
  ui().setText("lbl_price", player().config.guild_create);
  find<TextField>("tf_name").onBegan([this] { ui().setText("tf_name", ""); });
  ui().onTap("btn_create", [this, onNamed = std::move(onNamed)] {
    const std::string name = find<TextField>("tf_name").text();
    // An empty name leaves the popup open and the callback uncalled.
    if (name.empty()) return;
    hide();
    onNamed(name);
  });
}

void JunTuanCreate::onClosed() {
  announce(kLegionPopupClosed);
}

}  // namespace tripod
