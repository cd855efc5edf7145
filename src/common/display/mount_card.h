#pragma once

#include <string_view>
#include <vector>

namespace tripod {

struct GeniusRow;
class Tables;
class Widget;
class cHorse;

/// The number of talent rows that a mount has at most.
inline constexpr int kTalentRows = 4;

/// Fills the talent rows `lbl_talent_` + i with their name labels `lbl_talent_` + i + `_name`: the talents in their
/// grade colours, "未激活" up to `most`, and the rows beyond it hidden with their names.
void showTalentRows(Widget& card, const std::vector<const GeniusRow*>& talents, int most);
/// The same for a mount's own talents.
void showTalentRows(Widget& card, const cHorse& mount);

/// The name and value of the mount's first attribute at that level.
void showFirstAttribute(Widget& card, const cHorse& mount, int level, std::string_view nameLabel,
                        std::string_view valueLabel);
/// The experience bar of that name and `lbl_exp`, against what the mount's level needs.
void showMountExp(Widget& card, const Tables& tables, const cHorse& mount, std::string_view bar);

}  // namespace tripod
