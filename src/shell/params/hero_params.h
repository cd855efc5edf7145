#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/role_activity.h"
#include "shell/params/lineup_params.h"
#include "shell/window_names.h"

namespace tripod {

class cHero;

/// Opens the hero picker.
struct HeroSelectParams {
  enum class Method { kExchange, kAdd, kInherit, kTrain, kFujiangAdd, kFujiangChange };

  Method method = Method::kAdd;
  /// From 1: the troop whose hero is exchanged, the training slot or the deputy slot.
  int index = 1;
  /// Where closing leads for `kAdd` and `kInherit`.
  std::string parent = kLineupWindow;
  /// For `kInherit`: the level that a donor must exceed.
  int level = 0;
  /// For `kTrain`: the heroes already in training.
  std::vector<int> list;
};

/// Opens "hero_foster" or "hero_inherit" for a hero.
struct HeroParams {
  std::string parent = kLineupWindow;
  std::shared_ptr<cHero> hero;
};

/// Opens "hero_foster_result".
struct FosterResultParams {
  std::shared_ptr<cHero> hero;
  /// 1 for a single fostering, which has been applied; 2 for points that wait in `foster_temp`.
  int type = 0;
  /// The stats raised and lowered, from 0, and by how much.
  std::optional<int> index;
  std::optional<int> d_index;
  std::optional<int> val;
  /// The elixirs spent.
  int dec_amount = 0;
};

/// Opens "hero_list" on a tab, from 0, and presents the hero who has just advanced.
struct HeroListParams {
  int index = 0;
  std::shared_ptr<cHero> hero;
};

/// Opens "activity" with the new state of the training slots.
struct TrainParams {
  Table<TrainSlot> item_data;
};

}  // namespace tripod
