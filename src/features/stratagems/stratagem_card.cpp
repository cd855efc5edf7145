/*
 * Builds one label text from two numbers of the stratagem's `info()`, energy first, then rounds.
 */
#include "features/stratagems/stratagem_card.h"

#include <fmt/core.h>

#include "engine/widgets/widget.h"
#include "model/mice.h"

namespace tripod {

void showCosts(Widget& card, const cMice& stratagem) {
  card.setText("lbl_type", fmt::format("消耗能量：{}  冷却回合：{}", stratagem.info().energy, stratagem.info().round));
}

}  // namespace tripod
