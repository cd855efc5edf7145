#pragma once

#include <memory>
#include <vector>

#include "data/units.h"

namespace tripod {

class Player;
class RoleItems;
class cItem;
struct SkillRow;
class Tables;

/// The silver that one piece of a move fragment fetches, for each grade of the fragment.
inline constexpr Amount kFragmentSilverPerGrade = 1000;

/// A move of which the player holds fragments.
struct SkillBook {
  int skill_id = 0;
  const SkillRow* info = nullptr;
  /// How many different fragments of it are held, not how many pieces.
  int amount = 0;
  std::vector<std::shared_ptr<cItem>> data;

  /// Whether a piece of every fragment is held.
  bool isComplete() const;
};

/// One entry for each move, in the order in which its first fragment stands among the items. Fragments of a move that
/// has no row are left out.
std::vector<SkillBook> skillBooks(const Player& player);
/// The silver that all fragments of the move held fetch.
Amount saleValue(const Tables& tables, const RoleItems& items, const SkillRow& book);

}  // namespace tripod
