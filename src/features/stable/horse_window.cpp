/*
 * Runs the stable's two tabs: the player's mounts and the wild mount on offer. The list is rebuilt
 * from the player's data by `showOwnTab`, while the catch panel lives on `offer_`, which stays
 * empty until `CatchOfferShown` arrives. That reply fills the offer, draws it and starts the
 * countdown; the refresh and catch replies then change single fields and draw it again. Going back
 * to the own tab stops the countdown but keeps the offer.
 */
#include "features/stable/horse_window.h"

#include <algorithm>

#include "base/clock.h"
#include "base/numbers.h"
#include "common/controls/list_screen.h"
#include "common/display/info_card.h"
#include "common/display/mount_card.h"
#include "common/guide/help_nav_overlay.h"
#include "common/popups/horse_info.h"
#include "common/popups/one_key.h"
#include "data/pictures.h"
#include "features/stable/horse_talent.h"
#include "model/config.h"
#include "model/formatters.h"
#include "model/horse.h"
#include "model/role.h"
#include "model/role_horse.h"
#include "shell/float_texts.h"
#include "shell/params/horse_params.h"
#include "shell/reward_popups.h"

namespace tripod {
namespace {

const Advice kCatchHint{.x = 522,
                        .y = 300,
                        .rotate = 90,
                        .tips_y = 350,
                        .text = "主公，每6个小时，可以在这里进行1次坐骑捕捉，也可以使用元宝，刷新捕捉时间。"};

// The grade from which `refresh` asks before it gives up an uncaught mount.
constexpr int kHighGrade = 4;

// The number of trainings one mount may have, which depends on the player's VIP level.
int trainingCap(const Player& player) {
  return player.config.horse_train_max.forVip(player.role.vip);
}

}  // namespace

void HorseWindow::create(const WindowParams&) {
  // A stable built anew holds no offer until it has asked for one.
  offer_.reset();
  tabs_.attach(
      ui(),
      [this](int tab) {
        // The own tab is drawn at once from data at hand. The other one needs an offer, so its
        // panel appears only with the reply.
        if (tab == kOwnTab) return showOwnTab();
        askForOffer(find("btn_page2"), true);
      },
      "btn_page", kOwnTab);
  // The catch button of the list stands above it; the layout's own stays hidden.
  Widget& catchButton = find("pnl_1/btn_catch");
  catchButton.setVisible(false);
  auto copy = catchButton.clone<Widget>();
  // A name of its own lets lookups reach the copy without meeting the layout's button.
  copy->setName("btn_catch_list");
  copy->setVisible(true);
  find("pnl_1").addChild(copy);
  ui().onTap("pnl_1/btn_catch_list", [this] { askForOffer(find("pnl_1/btn_catch_list"), false); });
  ui().onTap("pnl_1/btn_train", [this] { askTrainAllMounts(client()); });
  ui().onTap("btn_free", [this] {
    // Only mounts that no troop uses are offered. The release flag lets the picker take many and
    // makes it ask with the merit before it calls `onChosen`.
    MountSelectParams release{.candidates = player().horse.getNoEquipList(), .release = true};
    release.onChosen = [this](const auto& mounts, const Scope&) {
      // The chosen mounts go out as ids in a single request.
      std::vector<int> ids;
      for (const auto& mount : mounts) ids.push_back(mount->id());
      get<HorseProxy>().free(ids);
    };
    // Returns without parameters, so `onEnter` shows the own tab.
    release.onClose = [this] { windows().replaceWindow(kName); };
    windows().replaceWindow(kHorseSelectWindow, std::move(release), Leave::kKeep);
  });
  ui().onTap("pnl_2/btn_refresh", [this] { refresh(); });
  ui().onTap("pnl_2/btn_catch", [this] { get<HorseProxy>().catch_horse(); });
  ui().setText("pnl_2/lbl_stone", player().config.catch_refresh_req);

  listen<HorseTalentsChanged>([this](const HorseTalentsChanged& changed) {
    if (!changed.mount) return;
    get<ccHorseTalent>().update(changed.mount);
    // A new type can change the name, the picture and the grade that the list is sorted by. Other
    // talent changes redraw the popup alone.
    if (changed.retyped) showOwnTab();
  });
  listen<CatchOfferShown>([this](const CatchOfferShown& shown) {
    // Has to come before the two calls below, which do nothing without an offer.
    offer_ = shown.info;
    showCountdown();
    showOffer();
    // Ends the timer of an earlier offer before a new one starts. The time was already written
    // above, so the label does not wait for the first tick.
    countdown_.cancel();
    countdown_ = every(1, [this] { showCountdown(); });
  });
  listen<CatchOfferRefreshed>([this](const CatchOfferRefreshed& refreshed) {
    // A stable built anew after the request has no offer to change.
    if (!offer_) return;
    // A field missing from the reply keeps its value: a reply with only `times` changes the count
    // and leaves the mount on offer.
    offer_->times = refreshed.times.value_or(offer_->times);
    offer_->horse_id = refreshed.horse_id.value_or(offer_->horse_id);
    offer_->stamp = refreshed.stamp.value_or(offer_->stamp);
    showOffer();
  });
  listen<HorseCaught>([this](const HorseCaught& caught) {
    // A stable built anew after the request has no offer to change, but the gains float up all the same.
    if (offer_) {
      offer_->catch_stamp = caught.catch_stamp.value_or(offer_->catch_stamp);
      // Draws again so that the catch button and the caught mark follow the new stamp.
      showOffer();
    }
    floatTexts().showFloatlabel(caught.add_str);
  });
  // Rebuilds the rows, since training can change a mount's figures and use up its allowance.
  listen<MountsTrained>([this] { showOwnTab(); });
}

void HorseWindow::onEnter(const WindowParams& params) {
  showBars();
  const auto* page = params.as<PageParams>();
  if (page && page->index == kCatchPage) {
    // The feature's unlock and the daily quest lead here without the level's check.
    sendWhenFree([this] { return get<HorseProxy>().getCatchInfo(); });
    // Marks the tab before any offer is there; `showOffer` brings up the panel when the reply
    // comes.
    markCatchTab();
    return;
  }
  showOwnTab();
  if (const auto* released = params.as<MountsReleasedParams>()) {
    // Put off until the entering is over. The gains are copied, since the parameters need not last
    // until then.
    after(0, [this, gained = released->gained] {
      get<GetItem>().show(gained);
      showOwnTab();
    });
  }
}

// Undoes what `showOffer` did: it enables the list's buttons, stops the countdown and swaps the
// panels. Replies use it as well, so they also bring the player back to this tab.
void HorseWindow::showOwnTab() {
  tabs_.select(kOwnTab);
  find("pnl_1/btn_catch_list").setEnabled(true);
  find("pnl_1/btn_catch_list").setVisible(true);
  find("pnl_1/btn_train").setEnabled(true);
  countdown_.cancel();
  // A copy of the list, so that sorting leaves the player's own order alone. The sort is stable:
  // grades 2, 4, 2 become 4, 2, 2, with the two mounts of grade 2 in their former order.
  auto mounts = player().horse.data;
  std::ranges::stable_sort(mounts, std::greater{}, [](const auto& mount) { return mount->info().grade; });
  ui().setVisible("pnl_1", true);
  ui().setVisible("pnl_2", false);
  showList(find("pnl_1"), std::move(mounts), [this](Widget& row, const auto& mount) { fillRow(row, mount); });
}

// The handlers hold the shared pointer by value, which keeps the mount alive for as long as the
// row can be tapped.
void HorseWindow::fillRow(Widget& row, const std::shared_ptr<cHorse>& mount) {
  showInfoCard(row, *mount);
  row.setText("lbl_attack", numberToText(mount->getPower()));
  showWearer(row, "lbl_equipment", mount->getEquipInStr());
  row.setText("lbl_talent", mount->getTalentStr());
  const AttributeEntry first = mount->getAttributeList(mount->level()).at(1);
  row.setText("lbl_attr0_name", orBlank(first.name.empty() ? "" : first.name + "："));
  row.setText("lbl_attr0", orBlank(first.val_str));
  row.onTap("btn_talent", [this, mount] { openTalents(mount); });
  row.onTap("btn_feed",
            [this, mount] { windows().replaceWindow(kHorseFeedWindow, MountParams{.horse = mount}, Leave::kKeep); });
  row.onTap("btn_inherit",
            [this, mount] { windows().replaceWindow(kHorseInheritWindow, MountParams{.horse = mount}, Leave::kKeep); });
  // With a cap of 20 the button works at 19 trainings and is off at 20.
  row.find("btn_train").setEnabled(mount->data.train_number < trainingCap(player()));
  row.onTap("btn_train",
            [this, mount] { windows().replaceWindow(kHorseTrainWindow, MountParams{.horse = mount}, Leave::kKeep); });
  row.onTap("img_item_bg", [this, mount] { get<ccHorseInfo>().show({.horse = mount}); });
}

void HorseWindow::openTalents(const std::shared_ptr<cHorse>& mount) {
  get<ccHorseTalent>().show(mount);
}

// Leaves both panels as they are; only `showOffer` and `showOwnTab` swap them.
void HorseWindow::markCatchTab() {
  tabs_.select(kCatchTab);
  find("pnl_1/btn_catch_list").setVisible(false);
  get<HelpNavOverlay>().showOnce(GuideProxy::FIRST_HORSE_CATCH, FingerHint{.data = {kCatchHint}});
}

void HorseWindow::askForOffer(const Widget& button, bool switchesTab) {
  // A lord of level 7 gets the float text beside the button and no request is sent.
  if (player().level() < kCatchLevel) return floatTexts().showFloatlabel("8级开启！", &button);
  // A request that reports false leaves the tabs as they are.
  if (!get<HorseProxy>().getCatchInfo()) return;
  if (switchesTab) markCatchTab();
}

// Draws the whole catch panel from `offer_`, and is called again after each reply that changes it.
void HorseWindow::showOffer() {
  if (!offer_) return;
  // Locks the list's buttons while the offer is shown; `showOwnTab` unlocks them.
  find("pnl_1/btn_catch_list").setEnabled(false);
  find("pnl_1/btn_train").setEnabled(false);
  markCatchTab();
  Widget& panel = find("pnl_2");
  // A temporary mount built from the offered type alone, which gives the panel the same figures
  // and talents as a real one. It is not added to the player's mounts.
  const cHorse wild(player(), {.horse_id = offer_->horse_id});
  const HorseRow& type = wild.info();
  panel.setText("lbl_name_0", type.name);
  panel.setText("lbl_power", numberToText(wild.getPower()));
  // Counts down to the promised mount: 10 refreshes needed and 3 done show 7.
  panel.setText("lbl_desc",
                "再" + std::to_string(player().config.twisted_horse_times_get_a - player().role.twisted_horse_times) +
                    "次元宝刷新坐骑，必得4天赋A级坐骑");
  showFirstAttribute(panel, wild, 1, "lbl_attr1_name", "lbl_attr1");
  panel.setText("lbl_attr2_name", "");
  panel.setText("lbl_attr2", "");
  showTalentRows(panel, wild);
  // The button and the caught mark exclude each other, so a caught mount cannot be tapped again.
  const bool caught = offer_->isCaught();
  panel.setVisible("btn_catch", !caught);
  panel.setEnabled("btn_catch", !caught);
  panel.setVisible("img_catched", caught);
  // The refreshes left: 5 for the VIP level and 2 used show 3.
  panel.setText("lbl_amount", player().config.horse_catch_refresh_by_vip.forVip(player().role.vip) - offer_->times);
  panel.setImage("img_quality", qualityPicture(type.grade));
  panel.setImage("img_picture", largePicture(type.icon));
  // The panels are swapped last, when the catch panel is already filled.
  ui().setVisible("pnl_1", false);
  ui().setVisible("pnl_2", true);
}

void HorseWindow::showCountdown() {
  if (!offer_) return;
  // Worked out from the clock at every tick and not counted down, so a late tick does not shift
  // the time.
  ui().setText("pnl_2/lbl_time", numberToTime(untilNextCatchOffer(player().clock.now(), player().config.fix_time)));
}

void HorseWindow::refresh() {
  if (!offer_) return;
  // The offer holds only the type's id, so a temporary mount is built to read the grade. An
  // uncaught mount of grade 4 leads to the question; one of grade 3, or a caught one, is refreshed
  // at once.
  const bool precious = cHorse(player(), {.horse_id = offer_->horse_id}).info().grade >= kHighGrade;
  if (precious && !offer_->isCaught())
    return confirm("发现高级坐骑未捕捉，是否继续刷新？", [this] { get<HorseProxy>().refresh(); });
  get<HorseProxy>().refresh();
}

}  // namespace tripod
