/*
 * Suggests and submits a name for the chosen lord. Success is not handled here: the window that
 * opened the popup hides it on `RoleRegistered`.
 */
#include "features/login/create_role_input_name.h"

#include <fmt/core.h>

#include "base/clock.h"
#include "base/random.h"
#include "data/tables.h"
#include "proxy/role_proxy.h"
#include "shell/loading.h"

namespace tripod {
namespace {

constexpr auto kNameField = "TextField_30337";

}  // namespace

void CreateRoleInputName::show(int id) {
  if (!open()) return;
  id_ = id;
  const auto suggestName = [this] { ui().setText(kNameField, getRandomName()); };
  ui().setImage("img", fmt::format("items/{}.png", id));
  suggestName();
  ui().onTap("btn_random", suggestName);
  ui().onTap("btn_create", [this] { submit(); });
  ui().onTap("btn_back", [this] { hide(); });
}

std::string CreateRoleInputName::getRandomName() const {
  Random bySecond(client().clock().now());
  // Lords 1 and 3 ask for 2, lords 2 and 4 for 1.
  return tables().randomName(id_ % 2 + 1, bySecond);
}

void CreateRoleInputName::submit() {
  const std::string name = find(kNameField).text();
  // An empty name sends nothing, and the overlay goes up only if `registerRole` returns true.
  if (!name.empty() && get<RoleProxy>().registerRole(name, id_)) loading().show();
}

}  // namespace tripod
