/*
 * Fills the two quest popups from the steps that the rules compute. show() opens the popup,
 * subscribes the subclass to its claim event and draws through update(). A tap on a claim button
 * goes to QuestProxy, and the claim event then runs update() again, which computes and sorts the
 * steps afresh, so the rows hold no state that could go stale.
 */
#include "features/home/quest_lists.h"

#include <fmt/core.h>
#include <algorithm>

#include "common/controls/list_screen.h"
#include "common/display/progress.h"
#include "data/quest_rows.h"
#include "data/tables.h"
#include "features/home/rules.h"
#include "model/formatters.h"
#include "model/player.h"
#include "proxy/quest_proxy.h"
#include "proxy/shop_proxy.h"
#include "shell/item_icon.h"
#include "shell/params/shop_params.h"
#include "shell/window_names.h"
#include "shell/window_params.h"

namespace tripod {
namespace {

/// The quest whose go button asks for the shop rather than opening a screen.
constexpr int kRecruitingQuest = 8;

/// The screens that open on a page of their own: the table counts the stratagems' tabs from 0, the mounts' pages
/// from 1.
WindowParams pageOf(std::string_view window, int index) {
  if (window == kStratagemListWindow) return PageParams{index};
  if (window == kHorseWindow) return PageParams::fromOne(index);
  // Other screens get empty parameters, and the row's index is ignored.
  return {};
}

void showQuest(Widget& row, const OfferRow& quest) {
  row.setText("lbl_name", quest.name);
  row.setText("lbl_desc", quest.desc);
  showIcon(row.find("img_item_bg"), quest.picture(), quest.grade);
}

}  // namespace

void QuestList::show() {
  if (!open()) return;
  listenForClaims();
  update();
}

void QuestWnd::listenForClaims() {
  listen<MainQuestClaimed>([this] { update(); });
}

void QuestWnd::update() {
  auto steps = mainQuestSteps(player());
  // Descending by state puts claimable steps (1) before those in progress (0) and finished chains
  // (-1); the stable sort keeps the chain order within each group.
  std::ranges::stable_sort(steps, std::greater{}, &MainQuestStep::state);
  showList(ui(), std::move(steps), [this](Widget& row, const MainQuestStep& step) {
    showQuest(row, *step.step);
    row.setText("lbl_progress",
                fmt::format("进度：{}/{}", numberFormat(step.goal.progress), numberFormat(step.goal.progress_max)));
    showClaim(row.find("btn_get"), row.find("img_isget"), step.state == MainQuestStep::kFinished,
              step.state == MainQuestStep::kClaimable);
    // The key is copied into the handler, because `step` is a reference that need not outlive the
    // filling of the row.
    row.onTap("btn_get", [this, catalog = step.step->catalog, sort = step.step->sort] {
      get<QuestProxy>().main_get(catalog, sort);
    });
  });
}

void QuestDaily::listenForClaims() {
  listen<DailyQuestClaimed>([this] { update(); });
}

void QuestDaily::update() {
  auto steps = dailyQuestSteps(player(), true);
  // Here the order is claimable (2), in progress (1), taken (0).
  std::ranges::stable_sort(steps, std::greater{}, &DailyQuestStep::state);
  showList(ui(), std::move(steps), [this](Widget& row, const DailyQuestStep& step) {
    const QuestDailyRow& quest = *step.quest;
    showQuest(row, quest);
    // The count may run past the requirement; capping it shows 12 of 10 as 10/10.
    row.setText("lbl_progress", fmt::format("进度：{}/{}", std::min<Amount>(step.count, quest.require), quest.require));
    const bool claimable = step.state == DailyQuestStep::kClaimable;
    // The last argument is true even for a quest in progress, since its button then leads to the
    // quest's screen instead of claiming.
    showClaim(row.find("btn_get"), row.find("img_isget"), step.state == DailyQuestStep::kTaken, true);
    row.setImage("btn_get/ImageView_1030_0_0", claimable ? "btn_text_get.png" : "btn_text_go.png");
    row.onTap("btn_get", [this, claimable, id = quest.id] {
      // Claiming leaves the popup open; the claim event redraws it.
      if (claimable) return get<QuestProxy>().complete_daily(DailyQuest{id});
      goTo(id);
    });
  });
}

// Leaves the popup for the place where the quest is done. An unknown id returns before anything is
// hidden, so the list stays up.
void QuestDaily::goTo(int id) {
  const QuestDailyRow* quest = tables().BasicQuestDaily.find(id);
  if (quest == nullptr) return;
  const std::string window = quest->windows;
  WindowParams page = pageOf(window, quest->index);
  hideAtOnce();
  // The shop's data is requested here and no window is replaced, whatever window the row names.
  if (id == kRecruitingQuest) {
    return get<ShopProxy>().getInfo(ShopTab::kRecruit);
  }
  windows().replaceWindow(window, std::move(page));
}

}  // namespace tripod
