#pragma once

#include <memory>
#include <string>
#include <variant>

#include "shell/popup.h"

namespace tripod {

class cHero;
class cSkill;

struct MoveInfoParams {
  /// A hero, whose innate move is shown, or a move. With the instance id 0 it is a preview, which has no buttons.
  std::variant<std::shared_ptr<const cHero>, std::shared_ptr<const cSkill>> skill;
  /// Where the upgrade screen returns. Only on the lineup screen can a worn move be changed.
  std::string parent;
  /// The troop, from 1, and the move slot, 1 or 2, that wear the move; 0 for a move of the list.
  int index = -1;
  int slot = 0;
};

/// Shows one move with its power and trigger chance, and leads on to changing and upgrading it.
class ccZhaoShiInfo final : public Popup {
 public:
  explicit ccZhaoShiInfo(Client& client) : Popup(client, "brisko/zhaoshi_info_ui.json") {}

  void show(const MoveInfoParams& params);

 private:
  void showMove(const cSkill& move);
  void offerActions(const MoveInfoParams& params, const cSkill& move);
};

}  // namespace tripod
