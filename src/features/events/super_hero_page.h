#pragma once

#include "common/pages/page.h"
#include "proxy/activity_proxy.h"
#include "proxy/xunxiang_proxy.h"

namespace tripod {

class Random;
class Tables;

/// The line shown with the gains of a summon, by the summons made so far: a teaser of the script for the first 29,
/// then the place in the ranking. `now` draws the names that it tells of.
std::string summonLine(const Tables& tables, Random& random, Seconds now, int summons, const Summoned& summoned);

/// Summons for ingots, at a price that rises with each summon up to a set count.
class SuperHeroPage final : public Page {
 public:
  explicit SuperHeroPage(Client& client)
      : Page(client, {"brisko/activity_super_hero_ui.json", "btn_act_super_hero", "名将召唤"}) {}

 private:
  void create() override;
  void onShow() override;
  void update() override;
};

/// Three offerings raise a progress value; at 100 % the final reward is claimed.
class XunXiangPage final : public Page {
 public:
  static constexpr int kFull = 100;

  explicit XunXiangPage(Client& client)
      : Page(client, {"brisko/activity_xunxiang_ui.json", "btn_act_xunxiang", "熏香"}) {}

 private:
  void create() override;
  void onShow() override;
  void update() override;
};

}  // namespace tripod
