/*
 * Drives the three meal pages from one table: each entry of meals() names the event, the layout,
 * the dish to tap, a function that computes the servings and the proxy method that eats. Eating
 * sends the request only; the page redraws when MealEaten arrives. Both directions go through the
 * same entry, so a further meal needs an entry and a servings function, not a new page class.
 */
#include "features/events/meal_page.h"

#include <fmt/core.h>

#include "common/pages/event_pages.h"
#include "engine/actions.h"
#include "model/activity_config.h"
#include "model/player.h"
#include "model/role.h"

namespace tripod {
namespace {

constexpr double kBreathSeconds = 0.9;
constexpr double kBreathScale = 1.06;

struct StateLook {
  const char* text;
  Color color;
};

/// By `MealState`.
constexpr StateLook kStateLooks[] = {
    {"未到", {122, 78, 26}}, {"可吃", {28, 122, 44}}, {"已过", {140, 122, 96}}, {"已吃", {142, 31, 26}}};

Servings buns(Client& client) {
  return bunServings(client.player().now(), client.player().role.ap_get_stamp);
}

Servings moonCake(Client& client) {
  return moonCakeServings(client.player().now(), client.player().role.moon_eat);
}

/// "21:00:00" reads "21:00", like the fixed hours of the other meals; the last second of the day reads "24:00".
std::string clockText(const std::string& time) {
  // Cutting off the seconds would give "23:59" here, so the end of the day is answered first.
  if (time == "23:59:59") return "24:00";
  // The size is tested before the sixth character is read. A time with a one-digit hour, such as
  // "9:00:00", has no colon there and comes back whole.
  return time.size() > 5 && time[5] == ':' ? time.substr(0, 5) : time;
}

Servings nightFood(Client& client) {
  const int eaten = client.player().role.moon_eat;
  // The schedule is consulted only while the counter is 0. The counter is moon_eat, the same field
  // that moonCake() reads.
  return nightFoodServings(eaten == 0 && checkActivityOpened(client, kNightFoodEvent), eaten);
}

}  // namespace

std::vector<Meal> meals() {
  return {
      {Event::kAp, {"brisko/activity_ap_ui.json", "btn_ap", "吃包子"}, "pnl_baozi", buns, &ActivityProxy::baozi},
      {Event::kMoon,
       {"brisko/activity_moon_ui.json", "btn_act_moon_eat", "吃月饼"},
       "pnl_yuebin",
       moonCake,
       &ActivityProxy::moon_eat},
      {Event::kNightFood,
       {"brisko/activity_night_food_ui.json", "btn_act_night_food", "夜宵"},
       "pnl_yuebin",
       nightFood,
       &ActivityProxy::night_food},
  };
}

void MealPage::create() {
  ui().onTap(meal_.dish, [this] { std::invoke(meal_.eat, get<ActivityProxy>()); });
  find("img_dish")
      .runAction(act::repeatForever(
          act::sequence({act::scaleTo(kBreathSeconds, kBreathScale), act::scaleTo(kBreathSeconds, 1)})));
  showScheduledHours();
}

void MealPage::onShow() {
  listen<MealEaten>([this] { update(); });
}

void MealPage::showScheduledHours() const {
  const ActivityConfig* entry = scheduleOf(player(), meal_.event);
  // Without a schedule entry the label is left as it was.
  if (entry) ui().setText("lbl_hours", fmt::format("{} - {}", clockText(entry->startTime), clockText(entry->endTime)));
}

void MealPage::update() {
  const Servings servings = meal_.servings(client());
  int number = 0;
  for (const MealState state : servings) {
    Widget& label = find(fmt::format("lbl_{}", ++number));
    // The state is the index into the table, so its rows must keep the order of the enum and cover
    // each value.
    const StateLook& look = kStateLooks[static_cast<int>(state)];
    label.setText(look.text);
    label.setTextColor(look.color);
  }
  ui().setVisible(meal_.dish, isEatable(servings));
  ui().setVisible("img_cover", !isEatable(servings));
}

}  // namespace tripod
