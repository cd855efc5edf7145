/*
 * Sends the hero requests and applies the replies to the player's heroes, who are found by the ids
 * in the reply. Training points and advancement end in a window that shows the result; inheriting,
 * stepping up and fusing end in an event. When no owned hero is found, the window or event still
 * comes, with a null hero.
 */
#include "proxy/heros_proxy.h"

#include "model/player.h"
#include "model/role_activity.h"
#include "model/role_heros.h"
#include "model/role_issue.h"

namespace tripod {
namespace {

/// The hero list's tab of the heroes who can advance.
constexpr int kAdvancementTab = 2;

// Puts a hero back to level 1 without experience or training points, in `foster` and `foster_temp`
// alike. His type and his skill's progress stay.
void startOver(cHero& hero) {
  hero.data.level = 1;
  hero.data.exp = 0;
  hero.data.foster = hero.data.foster_temp = NumberList::zeros(kStatCount);
}

}  // namespace

// The first of two requests: this one opens the result window, and `foster_ok` sends the verdict
// and returns to the foster window. Both read the points through `takeFosterPoints`.
void HerosProxy::foster(int id, int times, bool stone) {
  const Json body{{"id", id}, {"times", times}, {"stone", stone ? 1 : 0}};
  callForRecord("hero.foster", body, [this](const Reply& reply) {
    windows().replaceWindow(kHeroFosterResultWindow, FosterResultParams{.hero = takeFosterPoints(reply),
                                                                        .type = reply["type"].toInt(),
                                                                        .index = reply["index"].optInt(),
                                                                        .d_index = reply["d_index"].optInt(),
                                                                        .val = reply["val"].optInt(),
                                                                        .dec_amount = reply["dec_amount"].toInt()});
  });
}

void HerosProxy::foster_ok(int id, FosterVerdict ok) {
  callForRecord("hero.foster_ok", {{"id", id}, {"ok", static_cast<int>(ok)}}, [this](const Reply& reply) {
    windows().replaceWindow(kHeroFosterWindow, FosteredParams{takeFosterPoints(reply)});
  });
}

void HerosProxy::inherit(int id, int target_id, InheritPill type) {
  callForRecord("hero.inherit", {{"id", id}, {"target_id", target_id}, {"type", static_cast<int>(type)}},
                [this](const Reply& reply) { onInheritHandler(reply); });
}

void HerosProxy::up_qianxiu(int id) {
  callForRecord("hero.up_qianxiu", {{"id", id}}, [this](const Reply& reply) {
    const auto hero = heroNamed(reply["id"]);
    if (hero) updateRecord(hero->data.up_level, reply["up_level"]);
    notify(HeroSteppedUp{hero});
  });
}

void HerosProxy::jinjie(int id) {
  callForRecord("hero.jinjie", {{"id", id}}, [this](const Reply& reply) { onJinjieHandler(reply); });
}

void HerosProxy::heti(int id) {
  callForRecord("hero.heti", {{"id", id}}, [this](const Reply& reply) { onHetiHandler(reply); });
}

void HerosProxy::train(int id, int index) {
  callForRecord("hero.train", {{"id", id}, {"index", index}}, [this](const Reply& reply) {
    // The reply's list is the new state of every slot; without one no hero is in training.
    auto& slots = player().activity.data.train_info;
    if (reply["list"].isList()) {
      updateRecord(slots, reply["list"]);
    } else {
      slots = {};
    }
    notify(TrainingStarted{});
    windows().replaceWindow(kActivityWindow, BackParams{});
  });
}

void HerosProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().heros.init(reply.retval());
}

void HerosProxy::onInheritHandler(const Reply& reply) {
  const auto target = heroNamed(reply["target_id"]);
  if (target) {
    // Level and experience are the target's new values as the server worked them out; nothing is
    // added up here.
    updateRecord(target->data.level, reply["level"]);
    updateRecord(target->data.exp, reply["exp"]);
  }
  if (const auto donor = heroNamed(reply["dec_id"])) {
    // The plain pill uses up the donor, who leaves the roster. With any other pill he stays and
    // starts over.
    if (InheritPill{reply["type"].toInt()} == InheritPill::kPlain) {
      player().heros.removeHeroById(donor->id());
    } else {
      startOver(*donor);
    }
  }
  notify(HeroInherited{target});
}

void HerosProxy::onJinjieHandler(const Reply& reply) {
  const auto hero = heroNamed(reply["id"]);
  // Both the hero and his new type must be known, or nothing changes. The hero object is altered
  // in place, so those who already hold it see the new type.
  if (const HeroRow* type = tables().BasicHeros.find(reply["new_hero_id"].toInt()); hero && type) {
    hero->data.hero_id = type->id;
    // The steps begin again at 1 with the new type.
    hero->data.up_level = 1;
    player().issue.info.hero.set(type->id);
  }
  // A hero that the player does not own opens the list all the same, with nothing to present.
  windows().replaceWindow(kHeroListWindow, HeroListParams{.index = kAdvancementTab, .hero = hero});
}

void HerosProxy::onHetiHandler(const Reply& reply) {
  // The heroes used up leave by the text in the reply. The fused hero is not built here: he comes
  // with the reply's gains, and the first one there is taken as the result.
  player().heros.dec(reply["dec_hero"].toText());
  const auto hero = reply.gains.inc_heros.empty() ? nullptr : reply.gains.inc_heros.front();
  if (hero) {
    // Checked first, because `setFoster` would otherwise be given the text of a missing value.
    if (reply.retval().has("foster")) hero->setFoster(reply["foster"].toText());
    updateRecord(hero->data.skill_level, reply["skill_exp_info"]["level"]);
    updateRecord(hero->data.skill_exp, reply["skill_exp_info"]["exp"]);
  }
  notify(HeroFused{hero});
}

// An id that is missing or not a number yields null and is not looked up.
std::shared_ptr<cHero> HerosProxy::heroNamed(const Json& id) const {
  return id.optInt() ? player().heros.getHeroById(id.toInt()) : nullptr;
}

// Stores the points of either foster reply and returns their hero. `foster` is overwritten only
// when the reply names it, whereas `foster_temp` is passed to `updateRecord` each time; without an
// owned hero nothing is stored.
std::shared_ptr<cHero> HerosProxy::takeFosterPoints(const Reply& reply) {
  const auto hero = heroNamed(reply["id"]);
  if (!hero) return nullptr;
  if (reply.retval().has("foster")) hero->setFoster(reply["foster"].toText());
  updateRecord(hero->data.foster_temp, reply["foster_temp"]);
  return hero;
}

}  // namespace tripod
