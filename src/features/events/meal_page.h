#pragma once

#include <vector>

#include "common/pages/page.h"
#include "model/events.h"
#include "model/meals.h"
#include "proxy/activity_proxy.h"

namespace tripod {

/// What tells one meal page from another.
struct Meal {
  Event event;
  Page::Looks looks;
  /// The panel to touch.
  const char* dish;
  Servings (*servings)(Client& client);
  void (ActivityProxy::*eat)();
};

std::vector<Meal> meals();

/// A dish that gives stamina at set hours.
class MealPage final : public Page {
 public:
  MealPage(Client& client, const Meal& meal) : Page(client, meal.looks), meal_(meal) {}

 private:
  void create() override;
  void onShow() override;
  void update() override;
  void showScheduledHours() const;

  Meal meal_;
};

}  // namespace tripod
