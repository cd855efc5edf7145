#include "proxy/horse_proxy.h"

#include "model/player.h"
#include "model/role.h"
#include "model/role_horse.h"

namespace tripod {
namespace {

std::string trainingOutcome(const Reply& reply) {
  if (reply["dec_gold"].toNumber() > 0) return "训练成功，消耗银两" + reply["dec_gold"].toText();
  if (reply["dec_stone"].toNumber() > 0) return "训练成功，消耗元宝" + reply["dec_stone"].toText();
  if (reply["isTrain"].toInt() == 1)
    return reply["type"].toInt() == static_cast<int>(HorseProxy::Payment::kSilver) ? "银两不足！" : "元宝不足！";
  return "没有坐骑需要训练！";
}

}  // namespace

void HorseProxy::one_train(Payment type, Told told) {
  callForRecord("horse.one_train", {{"type", static_cast<int>(type)}},
                [this, told = std::move(told)](const Reply& reply) { onOneTrainHandler(reply, told); });
}

void HorseProxy::onOneTrainHandler(const Reply& reply, const Told& told) {
  if (reply["list"].isList()) player().horse.init(reply["list"]);
  player().role.horse_train_times += reply["add_times"].toInt();
  notify(MountsTrained{});
  told(trainingOutcome(reply));
}

void HorseProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().horse.init(reply.retval());
}

}  // namespace tripod
