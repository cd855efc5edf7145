#include "features/lineup/hero_select_window.h"

#include "common/display/info_card.h"
#include "common/popups/hero_detail.h"
#include "model/role_heros.h"
#include "proxy/camp_proxy.h"
#include "proxy/heros_proxy.h"
#include "proxy/troops_proxy.h"
#include "shell/params/choice_params.h"

namespace tripod {

void HeroSelectWindow::onEnter(const WindowParams& params) {
  params_ = params.get<HeroSelectParams>();
  offer(candidates());
}

void HeroSelectWindow::onNotification(const Notification& message) {
  if (message.is<HeroExchanged>()) windows().replaceWindow(kLineupWindow, InitParams{});
  if (message.is<HeroAdded>()) windows().replaceWindow(kLineupWindow, UpdateParams{});
}

HeroSelectWindow::List HeroSelectWindow::candidates() const {
  const RoleHeros& heros = player().heros;
  switch (params_.method) {
    case Method::kFujiangAdd:
    case Method::kFujiangChange: return heros.getNoCampList();
    case Method::kInherit: return heros.getNoTroopListByLevel(params_.level);
    case Method::kTrain: return heros.getGetTrainList(params_.list);
    default: return heros.getNoTroopList();
  }
}

PickerRank HeroSelectWindow::rank(const cHero& hero) const {
  return {.level = params_.method == Method::kTrain ? hero.level() : 0, .power = static_cast<double>(hero.getPower())};
}

void HeroSelectWindow::fillRow(Widget& row, const Pointer& hero) {
  showInfoCard(row, *hero, "ImageView_1531");
  row.setText("lbl_name", hero->name());
  row.setVisible("lbl_in_troops", hero->getIsTroop());
  row.onTap("ImageView_1531", [this, hero] { showPreview(hero->data); });
}

void HeroSelectWindow::showPreview(const HeroData& hero) const {
  const HeroData preview{
      .hero_id = hero.hero_id, .level = hero.level, .exp = hero.exp, .foster = hero.foster, .player = hero.player};
  get<HeroDetail>().show(std::make_shared<cHero>(player(), preview));
}

void HeroSelectWindow::onOk(const List& heroes) {
  const Pointer& hero = heroes.front();
  switch (params_.method) {
    case Method::kExchange: return get<TroopsProxy>().exchange(params_.index, hero->id());
    case Method::kAdd: return get<TroopsProxy>().add(hero->id());
    case Method::kInherit: return windows().replaceWindow(kHeroInheritWindow, ChoiceParams<cHero>{"inherit", hero});
    case Method::kTrain: return get<HerosProxy>().train(hero->id(), params_.index);
    case Method::kFujiangAdd: return get<CampProxy>().add_fujiang(hero->id(), params_.index);
    case Method::kFujiangChange: return get<CampProxy>().change_fujiang(hero->id(), params_.index);
  }
}

void HeroSelectWindow::onClose() {
  switch (params_.method) {
    case Method::kExchange: return windows().replaceWindow(kLineupWindow, UpdateParams{});
    case Method::kAdd: return windows().replaceWindow(params_.parent);
    case Method::kInherit: return windows().replaceWindow(params_.parent, UpdateParams{});
    case Method::kTrain: return windows().replaceWindow(kActivityWindow);
    case Method::kFujiangAdd:
    case Method::kFujiangChange: return windows().replaceWindow(kDeputiesWindow);
  }
}

}  // namespace tripod
