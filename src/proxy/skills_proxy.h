#pragma once

#include <optional>
#include <vector>

#include "model/skill.h"
#include "proxy/proxy.h"

namespace tripod {

struct SkillUpgraded {
  static constexpr auto kMethod = "skill_upgrade";
  /// The upgraded move, with the instance id 0 for an innate move; none when the reply names neither.
  std::optional<cSkill> move;
  /// The hero whose innate move it is; 0 for a move of the collection.
  int hero = 0;
};

/// The requests about moves.
class SkillsProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("skills.getList"); }

  /// Feeds the moves `fed` to the move `id` or, with `id` 0, to the innate move of the hero `heroId`.
  void upgrade(int id, const std::vector<int>& fed, int heroId = 0);

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
  void onUpgradeCompleteHandler(const Reply& reply);
};

}  // namespace tripod
