#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/scope.h"
#include "model/role_activity.h"
#include "shell/params/lineup_params.h"
#include "shell/window_names.h"

namespace tripod {

class cHero;

/// Opens the hero picker, which offers the candidates and hands the one chosen back to its opener.
struct HeroSelectParams {
  std::vector<std::shared_ptr<cHero>> candidates;
  /// Whether the level ranks before the power, as for training.
  bool byLevel = false;
  /// Takes the chosen hero. What should happen only while the picker is still open is bound to `picker`.
  std::function<void(const std::shared_ptr<cHero>& hero, const Scope& picker)> onChosen;
  /// The close button.
  std::function<void()> onClose;
};

/// Opens "hero_foster" or "hero_inherit" for a hero.
struct HeroParams {
  std::string parent = kLineupWindow;
  std::shared_ptr<cHero> hero;
};

/// Brings "hero_foster" back from its result with the hero, whose parent and option it remembers.
struct FosteredParams {
  std::shared_ptr<cHero> hero;
};

/// Brings "hero_inherit" back from the picker with the donor chosen.
struct DonorParams {
  std::shared_ptr<cHero> donor;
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

/// Opens "hero_heti" for the fusion recipe of that id.
struct HetiParams {
  std::string parent = kHeroListWindow;
  int recipe = 0;
};

/// Opens "hero_list" on a tab, from 0, and presents the hero who has just advanced.
struct HeroListParams {
  int index = 0;
  std::shared_ptr<cHero> hero;
};

}  // namespace tripod
