/*
 * Builds the navigation bar under its parent, ties each button to a screen and keeps the marker on
 * the chosen one. A tap runs the button's action, stores its number and then calls `update`, which
 * moves the marker and refreshes the activity button's tip mark.
 */
#include "common/bars/bottom.h"

#include "common/pages/event_pages.h"
#include "proxy/shop_proxy.h"
#include "shell/signals.h"
#include "shell/window_factory.h"
#include "shell/z_order.h"

namespace tripod {
namespace {

std::string buttonName(int number) {
  return "btn_" + std::to_string(number);
}

}  // namespace

ccBottom::ccBottom(Client& client) : View(client) {
  signals().connect<LoggedOut>(lifetime(), [this](const LoggedOut&) { discard(); });
}

void ccBottom::addToParent(Node& parent) {
  if (isBuilt()) return;
  build("brisko/bottom_ui_1.json", parent).setZ(z_order::kBars);
  addButton(kHome, [this] { windows().replaceWindow(kHomeWindow); });
  addButton(2, [this] { windows().replaceWindow(kLineupWindow, UpdateParams{}); });
  addButton(3, [this] { windows().replaceWindow(kCampaignWindow); });
  addButton(4, [this] { windows().replaceWindow(kActivityWindow); });
  addButton(5, [this] { windows().replaceWindow(kContendWindow); });
  addButton(6, [this] { get<ShopProxy>().getInfo(ShopTab::kRecruit); });
  update();
}

void ccBottom::addButton(int number, std::function<void()> action) {
  ui().onTap(buttonName(number), [this, number, action = std::move(action)] {
    action();
    // Stored after the action, so the button's number replaces whatever the action itself may have
    // written here.
    selected = number;
    update();
  });
}

void ccBottom::setVisible(bool flag) {
  if (isBuilt()) ui().setVisible(flag);
}

void ccBottom::update() {
  if (!isBuilt()) return;
  // `selected` has to be the number of a button in the layout: 3 puts the marker at the position
  // of `btn_3`.
  find("img_selected").setPosition(find(buttonName(selected)).position());
  ui().setVisible("btn_4/img_tips", get<EventPages>().isTips(EventHost::kHall));
}

}  // namespace tripod
