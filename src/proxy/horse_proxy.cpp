#include "proxy/horse_proxy.h"

#include "model/player.h"
#include "model/role.h"
#include "model/role_horse.h"
#include "shell/message_box.h"

namespace tripod {
namespace {

constexpr int kPaySilver = 1;
constexpr int kPayIngots = 2;

std::string trainingOutcome(const Reply& reply) {
  if (reply["dec_gold"].toNumber() > 0) return "训练成功，消耗银两" + reply["dec_gold"].toText();
  if (reply["dec_stone"].toNumber() > 0) return "训练成功，消耗元宝" + reply["dec_stone"].toText();
  if (reply["isTrain"].toInt() == 1) return reply["type"].toInt() == kPaySilver ? "银两不足！" : "元宝不足！";
  return "没有坐骑需要训练！";
}

}  // namespace

void HorseProxy::one_train() {
  const auto send = [this](Answer answer) {
    if (answer == Answer::kClose) return;
    callForRecord("horse.one_train", {{"type", answer == Answer::kOk ? kPayIngots : kPaySilver}},
                  [this](const Reply& reply) { onOneTrainHandler(reply); });
  };
  messagebox().showText({.text = "是否需要一键训练所有装备于英雄的坐骑？",
                         .callback = send,
                         .ok_img = "btn_text_1key_stone_train.png",
                         .cancel_img = "btn_text_1key_sliver_train.png"});
}

void HorseProxy::onOneTrainHandler(const Reply& reply) {
  if (reply["list"].isList()) player().horse.init(reply["list"]);
  player().role.horse_train_times += reply["add_times"].toInt();
  tell(trainingOutcome(reply));
  notify(MountsTrained{});
}

void HorseProxy::onDataInitCompleteHandler(const Reply& reply) {
  player().horse.init(reply.retval());
}

}  // namespace tripod
