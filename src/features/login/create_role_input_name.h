#pragma once

#include "shell/popup.h"

namespace tripod {

/// Asks for the new lord's name and registers the character.
class CreateRoleInputName final : public Popup {
 public:
  explicit CreateRoleInputName(Client& client)
      : Popup(client, "brisko/create_role_input_name_ui.json", {.z = 100, .animated = false, .dim = 200}) {}

  /// `id` is the chosen lord, 1 to 4.
  void show(int id);

 private:
  /// The same within one second.
  std::string getRandomName() const;
  void submit();

  int id_ = 1;
};

}  // namespace tripod
