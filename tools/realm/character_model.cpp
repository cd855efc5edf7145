// The part of `Character` that rests on the client's model.

#include "data/fields.h"
#include "model/config.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_camp.h"
#include "model/role_equip.h"
#include "model/role_heros.h"
#include "model/role_horse.h"
#include "model/role_items.h"
#include "model/role_juntuan.h"
#include "model/role_maps.h"
#include "model/role_mice.h"
#include "model/role_skills.h"
#include "model/role_soldier.h"
#include "model/role_troops.h"
#include "realm/character.h"
#include "realm/config.h"
#include "realm/world.h"

namespace tripod::realm {
namespace {

// A model with no character's data in it yet, on the world's own tables, clock and log, so that it
// reckons with the server's time.
std::shared_ptr<Player> blankPlayer(World& world) {
  return std::make_shared<Player>(world.tables(), *world.options().clock, world.log());
}

}  // namespace

std::shared_ptr<Player> Character::configuredPlayer() const {
  auto model = blankPlayer(*world_);
  model->loadConfig(configFor(*this));
  return model;
}

// Builds a fresh snapshot from the stored records at each call, on top of a model that already has
// its config. Nothing done to the model flows back, so a caller who wants a result kept must write
// it to a record, as `updatePower` does.
std::shared_ptr<const Player> Character::player() const {
  const auto model = configuredPlayer();
  updateRecord(model->role, role().json());
  model->heros.init(heros().list());
  model->equip.init(equips().list());
  model->horse.init(horses().list());
  model->skills.init(skills().list());
  model->mice.init({{"list", mice().list()}, {"equip", miceSlots().json()}});
  model->items.init(items().list());
  model->soldier.init(soldiers().list());
  model->troops.init(troops().list());
  updateRecord(model->camp.info, state("camp").json());
  // The guild is read from the shared record that the character's guild id names, not from a copy
  // of his own.
  model->juntuan.setInfo(world_->shared("guilds").child(state("guild")["id"]).json());
  for (int chapter = 1; chapter <= world_->tables().BasicMapInfo.chapterCount(); ++chapter) {
    // Two records go into the same chapter: the lasting one first, then the day's, so a field held
    // by both would end with the day's value.
    updateRecord(model->maps.record(chapter), state("map").child(chapter).json());
    updateRecord(model->maps.record(chapter), today("map").child(chapter).json());
  }
  return model;
}

// The client's own hero class does the levelling, and only level and experience are written back.
// `owner` is declared first because the hero refers to it and must not outlive it.
void Character::addExp(const Record& hero, Amount exp) const {
  const auto owner = blankPlayer(*world_);
  cHero model(*owner, readRecord<HeroData>(hero.json()));
  model.addExp(exp);
  hero.set({{"level", model.data.level}, {"exp", model.data.exp}});
}

// The stored power is a cached figure that the ladders and the camp's foes read directly. It stays
// as it was until this is called, and each call rebuilds the whole player.
void Character::updatePower() const {
  role().set("power", player()->troops.getPower());
}

}  // namespace tripod::realm
