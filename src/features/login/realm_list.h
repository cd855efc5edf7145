/*
 * Declares the realm popup and the signal that carries its result, so the popup need not know who
 * acts on the choice.
 */
#pragma once

#include <optional>
#include <vector>

#include "features/login/account_popup.h"
#include "model/account.h"

namespace tripod {

struct RealmChosen {
  static constexpr auto kMethod = "change_realm";
  RealmInfo realm;
};

/// Lets the player choose a realm.
class RealmList final : public AccountPopup {
 public:
  explicit RealmList(Client& client)
      : AccountPopup(client, "brisko/realm_list_ui.json", {.z = 100, .animated = false}) {}

  // Without a `selected_realm` the header shows a plain text and no badge.
  void show(const std::vector<RealmInfo>& list, const std::optional<RealmInfo>& selected_realm);

 private:
  void fillHeader(const std::optional<RealmInfo>& selected_realm);
  void fillList(const std::vector<RealmInfo>& list);
};

}  // namespace tripod
