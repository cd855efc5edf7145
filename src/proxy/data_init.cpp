/*
 * Queues the initial loads in a fixed order and starts them one at a time. `next` takes one loader
 * off the queue and calls its `create`; the chain moves on when `next` is called again, and an
 * empty queue emits `DataLoaded`.
 */
#include "proxy/data_init.h"

#include "proxy/activity_proxy.h"
#include "proxy/camp_proxy.h"
#include "proxy/config_proxy.h"
#include "proxy/equip_proxy.h"
#include "proxy/heros_proxy.h"
#include "proxy/horse_proxy.h"
#include "proxy/issue_proxy.h"
#include "proxy/items_proxy.h"
#include "proxy/juntuan_proxy.h"
#include "proxy/map_proxy.h"
#include "proxy/mice_proxy.h"
#include "proxy/quest_proxy.h"
#include "proxy/reward_proxy.h"
#include "proxy/skills_proxy.h"
#include "proxy/soldier_proxy.h"
#include "proxy/troops_proxy.h"

namespace tripod {

void DataInit::init() {
  list_.insert(list_.end(), {&get<ConfigProxy>(), &get<CampProxy>(), &get<HerosProxy>(), &get<TroopsProxy>(),
                             &get<ItemsProxy>(), &get<HorseProxy>(), &get<EquipProxy>(), &get<SkillsProxy>(),
                             &get<SoldierProxy>(), &get<ActivityProxy>(), &get<MapProxy>(), &get<MiceProxy>(),
                             &get<QuestProxy>(), &get<RewardProxy>(), &get<IssueProxy>(), &get<JunTuanProxy>()});
  next();
}

void DataInit::next() {
  if (list_.empty()) return signals().emit(DataLoaded{});
  PROXY* current = list_.front();
  // Removed before `create` runs, so that a `next` called from inside it would find the following
  // load and not this one again.
  list_.pop_front();
  current->create();
}

}  // namespace tripod
