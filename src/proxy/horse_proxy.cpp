/*
 * Sends the mount requests and writes each reply into the player's stable and role counters before
 * the screens hear of it through a message. A handler looks the mount up by the id in the reply
 * rather than holding on to one from the time of the request, so a mount that is no longer owned
 * travels as null. Numbers missing from a reply mostly fall back to the value already held. One-go
 * training and release differ in that they change many mounts at once.
 */
#include "proxy/horse_proxy.h"

#include "data/fields.h"
#include "data/number_list.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_horse.h"
#include "proxy/quest_proxy.h"
#include "shell/params/horse_params.h"

namespace tripod {
namespace {

// Silver is checked first, so a reply that spent silver names only that. When nothing was spent,
// `isTrain` 1 means the price was not met, and the echoed `type` picks the currency. For example,
// both costs 0, `isTrain` 1 and `type` 2 give "元宝不足！", while `isTrain` 0 says that no mount needs
// training.
std::string trainingOutcome(const Reply& reply) {
  if (reply["dec_gold"].toNumber() > 0) return "训练成功，消耗银两" + reply["dec_gold"].toText();
  if (reply["dec_stone"].toNumber() > 0) return "训练成功，消耗元宝" + reply["dec_stone"].toText();
  if (reply["isTrain"].toInt() == 1)
    return reply["type"].toInt() == static_cast<int>(HorseProxy::Payment::kSilver) ? "银两不足！" : "元宝不足！";
  return "没有坐骑需要训练！";
}

}  // namespace

void CatchOffer::fields(Fields& f) {
  f("horse_id", horse_id)("stamp", stamp)("catch_stamp", catch_stamp)("times", times);
}

void HorseProxy::one_train(Payment type) {
  callForRecord("horse.one_train", {{"type", static_cast<int>(type)}},
                [this](const Reply& reply) { onOneTrainHandler(reply); });
}

void HorseProxy::train(int id, bool withIngots) {
  callForRecord("horse.train", {{"id", id}, {"stone", withIngots ? 1 : 0}}, [this](const Reply& reply) {
    const auto mount = player().horse.getHorseById(reply["id"].toInt());
    if (mount) {
      mount->data.level = reply["expInfo"]["level"].toInt(mount->level());
      mount->data.exp = reply["expInfo"]["exp"].toInt64(mount->data.exp);
      mount->data.train_number = reply["train_number"].toInt(mount->data.train_number);
    }
    // Counted here by one, whether or not the reply named an owned mount.
    ++player().role.horse_train_times;
    notify(HorseTrained{mount});
  });
}

void HorseProxy::open(int id) {
  callForRecord("horse.open", {{"id", id}}, [this](const Reply& reply) { onTalentHandler(reply); });
}

void HorseProxy::resetGenius(int id, int index, bool withIngots) {
  callForRecord("horse.resetGenius", {{"id", id}, {"index", index}, {"stone", withIngots ? 1 : 0}},
                [this](const Reply& reply) {
                  Role& role = player().role;
                  role.horse_genius_reset = reply["horse_genius_reset"].toInt(role.horse_genius_reset);
                  onTalentHandler(reply);
                });
}

// Shared by `open` and `resetGenius`, whose replies both name the mount, the talent slot and the
// new talent.
void HorseProxy::onTalentHandler(const Reply& reply) {
  const auto mount = player().horse.getHorseById(reply["id"].toInt());
  if (mount) mount->data.setGenius(reply["genius_index"].toInt(), reply["genius_id"].toInt());
  notify(HorseTalentsChanged{mount});
}

void HorseProxy::reset_attribute(int id) {
  callForRecord("horse.reset_attribute", {{"id", id}}, [this](const Reply& reply) {
    const auto mount = player().horse.getHorseById(reply["id"].toInt());
    // Just the type changes here; level, experience and talents stay as they are on the same
    // object.
    if (mount) mount->data.horse_id = reply["horse_id"].toInt(mount->data.horse_id);
    notify(HorseTalentsChanged{mount, /*retyped=*/true});
  });
}

void HorseProxy::inherit(int donor, int target, int type) {
  callForRecord("horse.inherit", {{"id", donor}, {"target_id", target}, {"type", type}}, [this](const Reply& reply) {
    const auto mount = player().horse.getHorseById(reply["target_id"].toInt());
    if (mount) {
      mount->data.level = reply["level"].toInt(mount->level());
      // `expInfo` is a plain number in this reply, whereas the reply to `train` has a record with
      // level and experience under the same name.
      mount->data.exp = reply["expInfo"].toInt64(mount->data.exp);
      // Talents arrive as `genius2` to `genius4`. A slot that the reply leaves out keeps the
      // target's own talent.
      for (int slot = 2; slot <= 4; ++slot) {
        const Json& talent = reply["genius" + std::to_string(slot)];
        if (!talent.isNull()) mount->data.setGenius(slot, talent.toInt());
      }
    }
    // The donor goes even when the target was not found.
    player().horse.removeHorseById(reply["id"].toInt());
    Role& role = player().role;
    role.horse_genius_reset = reply["horse_genius_reset"].toInt(role.horse_genius_reset);
    notify(HorseInherited{mount});
  });
}

bool HorseProxy::getCatchInfo() {
  return doCall("horse.getCatchInfo", {}, [this](const Reply& reply) {
    if (!reply["info"].isRecord()) return;
    notify(CatchOfferShown{readRecord<CatchOffer>(reply["info"])});
  });
}

void HorseProxy::refresh() {
  callForRecord("horse.refresh", {}, [this](const Reply& reply) {
    Role& role = player().role;
    role.twisted_horse_times = reply["twisted_horse_times"].toInt(role.twisted_horse_times);
    notify(CatchOfferRefreshed{
        .times = reply["times"].optInt(), .horse_id = reply["horse_id"].optInt(), .stamp = reply["stamp"].optInt64()});
  });
}

void HorseProxy::catch_horse() {
  callForRecord("horse.catch_horse", {}, [this](const Reply& reply) {
    get<QuestProxy>().update_daily(DailyQuest::kMountCatching, 1);
    notify(HorseCaught{.catch_stamp = reply["catch_stamp"].optInt64(), .add_str = reply.gains.add_str});
    ++player().role.horse_catch_times;
  });
}

// The release picker is torn down; the stable shows the merit gained.
void HorseProxy::free(const std::vector<int>& mounts) {
  callForRecord("horse.free", {{"id_str", idListText(mounts)}}, [this](const Reply& reply) {
    // The ids to remove come from the reply, not from the list that was sent.
    player().horse.removeHorseByStr(reply["dec_horse"].toText());
    windows().replaceWindow(kHorseWindow, MountsReleasedParams{reply.gains.items_list});
  });
}

void HorseProxy::onOneTrainHandler(const Reply& reply) {
  // A list replaces the whole stable; without one the stable stays, and the outcome is still told.
  if (reply["list"].isList()) player().horse.init(reply["list"]);
  player().role.horse_train_times += reply["add_times"].toInt();
  tell(trainingOutcome(reply));
  notify(MountsTrained{});
}

void HorseProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().horse.init(reply.retval());
}

}  // namespace tripod
