/*
 * Shows one row for each way to donate, with its price and gain written once in create and its
 * count and limit rewritten by each update. A tap sends the donation through the proxy and changes
 * nothing here, so the figures move when update next reads the player's legion.
 */
#include "features/legion/ui_juanxian.h"

#include <fmt/core.h>

#include "data/legion_rows.h"
#include "data/tables.h"
#include "model/config.h"
#include "model/config_values.h"
#include "model/player.h"
#include "model/role_juntuan.h"
#include "proxy/juntuan_proxy.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

// The type ties a row together: it picks the panel, the guild_donate entry and the kind sent to
// donate.
struct Offer {
  int type;
  const char* currency;
  const char* picture;
};

constexpr Offer kOffers[] = {{1, "银两", "items/0-1.png"}, {2, "元宝", "items/0-2.png"}};

std::string panel(int type) {
  return fmt::format("pnl_item_{}", type);
}

}  // namespace

uiJuanXian::uiJuanXian(Client& client) : Page(client, {"brisko/juntuan_juanxian_ui.json", "jt_btn_juanxian", "捐献"}) {}

void uiJuanXian::create() {
  for (const Offer& offer : kOffers) {
    Widget& row = find(panel(offer.type));
    const Donation donation = player().config.guild_donate[offer.type];
    row.setText("lbl_name",
                fmt::format("花费{}{}，获得{}军团经验和贡献", donation.cost, offer.currency, donation.gain));
    showIcon(row.find("img_head"), offer.picture, 0);
    row.onTap("btn_get", [this, type = offer.type] { get<JunTuanProxy>().donate(type, 1); });
  }
}

void uiJuanXian::update() {
  const auto& info = player().juntuan.info;
  if (!info) return;
  const JunTuanExpRow* level = tables().BasicJunTuanExp.find(info->level);
  // What the level asks less what the legion has: 500 against 320 shows 180. A level without a row
  // shows 0.
  ui().setText("lbl_exp", fmt::format("升级剩余经验：{}", level ? level->exp - info->exp : 0));
  for (const Offer& offer : kOffers) {
    const int done = offer.type == 1 ? info->gold_add : info->stone_add;
    find(panel(offer.type))
        .setText("lbl_times", fmt::format("{}/{}", done, player().config.guild_donate[offer.type].daily_limit));
  }
}

}  // namespace tripod
