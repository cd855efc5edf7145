#pragma once

#include "shell/popup.h"

namespace tripod {

struct Swept;

/// The result of a sweep: a row for each run.
class ccSaodang final : public Popup {
 public:
  explicit ccSaodang(Client& client) : Popup(client, "brisko/saodang_ui.json") {}

  void show(const Swept& sweep);

 private:
  void showHeroes(Widget& row, std::int64_t exp) const;
};

}  // namespace tripod
