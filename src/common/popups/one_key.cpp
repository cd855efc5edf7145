/*
 * Asks before an action that covers all heroes' gear or mounts, and sends the request from the
 * box's callback. The callbacks hold `client` by reference, so it must outlive the box.
 */
#include "common/popups/one_key.h"

#include "proxy/equip_proxy.h"
#include "proxy/horse_proxy.h"
#include "shell/message_box.h"

namespace tripod {

void askEnchantAll(Client& client) {
  const auto send = [&client] { client.get<EquipProxy>().one_enchant(); };
  client.get<MessageBox>().showText({.text = "是否消耗银两强化所有已经装备在英雄身上的装备？",
                                     .callback = whenOk(send),
                                     .ok_img = "btn_text_enchant.png",
                                     .cancel_img = "btn_text_close.png"});
}

void askTrainAllMounts(Client& client) {
  const auto send = [&client](Answer answer) {
    // The cancel button means paying with silver here, so only closing the box backs out. It must
    // be tested first, or closing would fall through to the silver payment below.
    if (answer == Answer::kClose) return;
    const auto pay = answer == Answer::kOk ? HorseProxy::Payment::kIngots : HorseProxy::Payment::kSilver;
    client.get<HorseProxy>().one_train(pay);
  };
  client.get<MessageBox>().showText({.text = "是否需要一键训练所有装备于英雄的坐骑？",
                                     .callback = send,
                                     .ok_img = "btn_text_1key_stone_train.png",
                                     .cancel_img = "btn_text_1key_sliver_train.png"});
}

}  // namespace tripod
