/*
 * Shows one mount's data and its two prices, and sends a catch request with the payment that the
 * player taps. The result of the request is not handled here.
 */
#include "features/camp/camp_horse_catch.h"

#include <fmt/format.h>

#include "data/gear_rows.h"
#include "data/pictures.h"
#include "data/tables.h"
#include "model/config.h"
#include "model/player.h"
#include "proxy/camp_proxy.h"
#include "shell/item_icon.h"

namespace tripod {

void ccCampHorseCatch::show(int horseType) {
  const HorseRow* horse = tables().BasicHorse.find(horseType);
  if (!horse || !open()) return;
  ui().setText("lbl_name", horse->name);
  ui().setTextColor("lbl_name", gradeColor(horse->grade));
  ui().setText("lbl_type", horse->desc);
  ui().setText("lbl_talnet", fmt::format("1/{}", horse->genius_max));
  showIcon(find("img_item_bg"), *horse);
  ui().setImage("img_quality", qualityPicture(horse->grade));
  ui().setImage("img_horse", largePicture(horse->icon));

  // Prices go by the mount's grade, so the config needs an entry for each grade in use.
  const CatchPrices& prices = player().config.horse_catch_req[horse->grade];
  ui().setText("lbl_price_1", prices.gold);
  ui().setText("lbl_price_2", prices.stone);
  // Copied into both handlers, because this local is gone by the time a button is tapped.
  const auto pay = [this](CampProxy::Payment payment) {
    hide();
    get<CampProxy>().horse_catch(payment);
  };
  ui().onTap("btn_normal", [pay] { pay(CampProxy::Payment::kSilver); });
  ui().onTap("btn_stone", [pay] { pay(CampProxy::Payment::kIngots); });
}

}  // namespace tripod
