/*
 * Keeps callbacks in the order they were added and runs those whose name equals a posted one;
 * entries of ended scopes stay listed until the next `observe`.
 */
#include "engine/notification_center.h"

#include "base/log.h"

namespace tripod {

void NotificationCenter::observe(const Scope& scope, std::string_view name, std::function<void()> callback) {
  std::erase_if(observers_, [](const auto& observer) { return observer->life.expired(); });
  observers_.push_back(std::make_shared<Observer>(Observer{scope.token(), std::string(name), std::move(callback)}));
}

void NotificationCenter::post(std::string_view name) {
  std::vector<std::shared_ptr<Observer>> addressed;
  for (const auto& observer : observers_) {
    if (observer->name == name) addressed.push_back(observer);
  }
  // An earlier callback may have ended this observer's scope, so life is checked just before each
  // call.
  for (const auto& observer : addressed) {
    if (!observer->life.expired()) log_.guard(observer->callback);
  }
}

}  // namespace tripod
