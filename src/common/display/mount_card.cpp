/*
 * Fills a mount's part of a card: its talent rows, one attribute and its experience bar. The rows
 * can show either a given list of talents or those of the mount itself, which the second overload
 * passes on with the mount's own limit.
 */
#include "common/display/mount_card.h"

#include <string>

#include "common/display/progress.h"
#include "data/gear_rows.h"
#include "data/hero_rows.h"
#include "engine/widgets/widget.h"
#include "model/exp_curve.h"
#include "model/horse.h"
#include "shell/item_icon.h"

namespace tripod {

void showTalentRows(Widget& card, const std::vector<const GeniusRow*>& talents, int most) {
  for (int row = 1; row <= kTalentRows; ++row) {
    const std::string label = "lbl_talent_" + std::to_string(row);
    // With two talents and a `most` of 3, rows 1 and 2 show talents, row 3 the inactive text, and
    // row 4 is hidden. Talents beyond `most` still show, up to the last row.
    const bool shown = row <= std::ssize(talents) || row <= most;
    card.setVisible(label, shown);
    card.setVisible(label + "_name", shown);
    // Undoes a grade colour left from an earlier fill, since an inactive row sets none.
    card.setTextColor(label, kBlack);
    if (row <= std::ssize(talents)) {
      card.setText(label, talents[row - 1]->desc);
      card.setTextColor(label, gradeColor(talents[row - 1]->grade));
    } else {
      card.setText(label, "未激活");
    }
  }
}

void showTalentRows(Widget& card, const cHorse& mount) {
  showTalentRows(card, mount.getTalentTextList(), mount.info().genius_max);
}

void showFirstAttribute(Widget& card, const cHorse& mount, int level, std::string_view nameLabel,
                        std::string_view valueLabel) {
  const AttributeEntry first = mount.getAttributeList(level).at(1);
  card.setText(nameLabel, first.name.empty() ? " " : first.name);
  card.setText(valueLabel, first.val_str.empty() ? " " : first.val_str);
}

void showMountExp(Widget& card, const Tables& tables, const cHorse& mount, std::string_view bar) {
  showMountStanding(card, bar,
                    mountStanding(tables.BasicExp, mount.level(), mount.data.exp, 0, tables.BasicExp.lastKey()));
}

}  // namespace tripod
