/*
 * Draws one chapter of the campaign at a time from the player's state and the tables. The state of
 * the view is shown_chapter_ and expanded_; a tap changes one of them and then calls showMap,
 * which rebuilds rows_ through stageListRows and refills both lists. The row callbacks look their
 * index up in rows_, so the list and rows_ have to change together. Fight and sweep taps go to
 * StageActions, and the messages that create listens for bring the view up to date afterwards.
 */
#include "features/campaign/adventure_window.h"

#include <fmt/core.h>
#include <algorithm>

#include "common/popups/level_up.h"
#include "data/map_rows.h"
#include "data/object_row.h"
#include "data/tables.h"
#include "engine/widgets/table_view.h"
#include "features/campaign/saodang.h"
#include "features/campaign/stage_actions.h"
#include "model/formatters.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_maps.h"
#include "proxy/map_proxy.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

using Kind = StageListRow::Kind;

constexpr const char* kStars[] = {"ImageView_161", "ImageView_160", "ImageView_162"};
constexpr const char* kLootPreviews[] = {"pnl_item1", "pnl_item2"};
constexpr int kStaminaIcon = 40018;
/// How far the treasure button's caption moves aside for the ingot.
constexpr double kCaptionShift = 16;
constexpr double kScrollSeconds = 0.2;

// The template has to hold the widgets that fillRow looks up for the same row. A plain stage gets
// the small detail panel, for which fillDetail skips the loot previews, and a treasure stage gets
// the panel with the btn_ts button.
const char* templateOf(const StageListRow& row) {
  switch (row.kind) {
    case Kind::kStage: return row.stage->isTreasure() ? "pnl_item_2" : "pnl_item";
    case Kind::kDetail: return row.stage->type == StageType::kPlain ? "pnl_detail_small" : "pnl_detail";
    case Kind::kReward: return "pnl_item_1";
    case Kind::kNextChapter: return "pnl_button";
    case Kind::kHeader: break;
  }
  return "pnl_desc";
}

const char* backgroundOf(const MapRow& stage) {
  if (stage.type == StageType::kBoss) return "adv_item_3.png";
  return stage.type == StageType::kSecondBoss ? "adv_item_2.png" : "adv_item_1.png";
}

}  // namespace

void AdventureWindow::create(const WindowParams&) {
  shown_chapter_ = currentChapter(player());
  expanded_ = nullptr;
  chapterStrip().onRowTap([this](int index) {
    // Rows count from 0 and chapters from 1. With chapter 3 current, indices 0 to 2 pass and index
    // 3, which is chapter 4, is ignored. A tap on the chapter already shown is ignored too, so its
    // open detail panel stays open.
    if (index + 1 != shown_chapter_ && index < currentChapter(player())) showChapter(index + 1);
  });
  stageList().chooseTemplates([this](int index) { return templateOf(rows_.at(index)); });
  stageList().onRowTap([this](int index) { toggleDetail(index); });
  every(1, [this] { refreshSweepLabel(); });

  listen<Swept>([this](const Swept& sweep) {
    showMap();
    showSweep(sweep);
  });
  listen<SweepWaitCleared>([this] { showMap(); });
  listen<ChapterRewardTaken>([this] { showMap(); });
  listen<ChallengesReset>([this] { showMap(); });
  listen<FeatureUnlocking>([this] { get<ccSaodang>().hide(); });
}

void AdventureWindow::onEnter(const WindowParams& params) {
  // This has to be read before showMap, which can add rows and so move the end. The one point of
  // slack lets an offset just short of the end count as the end.
  const bool wasAtEnd = stageList().offset() >= stageList().maxOffset() - 1;
  showMap();
  if (!params.is<BackParams>()) {
    moveToBottom();
  } else if (wasAtEnd) {
    // The stage that the fight has opened would otherwise lie just out of sight.
    stageList().scrollToEnd();
  }
  showBars();
}

TableView& AdventureWindow::chapterStrip() const {
  return find<TableView>("sv_list");
}

TableView& AdventureWindow::stageList() const {
  return find<TableView>("sv_items");
}

void AdventureWindow::showMap() {
  ui().setImage("img_scene", fmt::format("maps/{}-scene.png", shown_chapter_));
  chapterStrip().setRows(tables().BasicMapInfo.chapterCount(),
                         [this](Widget& cell, int index) { fillChapter(cell, index + 1); });
  rows_ = stageListRows(player(), shown_chapter_, expanded_);
  stageList().setRows(std::ssize(rows_), [this](Widget& panel, int index) { fillRow(panel, rows_.at(index)); });
}

void AdventureWindow::showChapter(int chapter) {
  shown_chapter_ = chapter;
  // The open stage belongs to the chapter being left, so the new one starts with no detail panel.
  expanded_ = nullptr;
  showMap();
  stageList().scrollToStart();
}

void AdventureWindow::showNextChapter() {
  // The clamp stops at the player's current chapter: from chapter 3 of 3 this shows chapter 3
  // again.
  showChapter(std::min(shown_chapter_ + 1, currentChapter(player())));
  chapterStrip().scrollToRow(shown_chapter_ - 1, kScrollSeconds);
}

void AdventureWindow::moveToBottom() {
  stageList().scrollToEnd();
  chapterStrip().scrollToRow(shown_chapter_ - 1);
}

// A stage row and its detail row carry the same stage pointer, so a tap on either closes an open
// panel, and a tap on another stage moves the panel there. Rows without a stage are ignored, as
// are all taps until the guide is finished.
void AdventureWindow::toggleDetail(int index) {
  const MapRow* stage = rows_.at(index).stage;
  if (stage == nullptr || !player().role.guideFinished()) return;
  expanded_ = stage == expanded_ ? nullptr : stage;
  showMap();
  // The index is stale after the rebuild. With the second stage open at row 2 and its detail at
  // row 3, a tap on the third stage comes from row 4, but that stage now stands at row 3. The
  // search meets the stage row before its detail row, which follows it.
  const auto stageRow = std::ranges::find(rows_, stage, &StageListRow::stage);
  stageList().scrollToRow(static_cast<int>(stageRow - rows_.begin()), kScrollSeconds);
}

void AdventureWindow::showSweep(const Swept& sweep) {
  get<ccSaodang>().show(sweep);
  if (sweep.up_level) get<ccLevelUp>().show(*sweep.up_level);
}

// Runs every second so that a sweep wait counts down without a rebuild of the whole list. With no
// detail panel open, or no widget for its row, there is nothing to update.
void AdventureWindow::refreshSweepLabel() {
  const auto detail = std::ranges::find(rows_, Kind::kDetail, &StageListRow::kind);
  if (detail == rows_.end()) return;
  if (Widget* panel = stageList().row(static_cast<int>(detail - rows_.begin()))) {
    panel->setText("lbl_times", sweepLabel(player(), *detail->stage));
  }
}

void AdventureWindow::fillChapter(Widget& cell, int chapter) {
  const RoleMaps& maps = player().maps;
  Widget& picture = cell.find("img_chapter");
  picture.setImage(chapterPicture(chapter));
  picture.setGrey(chapter > currentChapter(player()));
  cell.setVisible("ImageView_116", chapter == shown_chapter_);
  // An ap of 0 is also what stageListRows asks for before it adds the reward row; the dot requires
  // isPerfect as well.
  cell.setVisible("img_dot", maps.info[chapter].ap == 0 && maps.isPerfect(tables().BasicMapInfo, chapter));
}

// The stage pointer is followed just for kStage and kDetail, the two kinds to which stageListRows
// gives one.
void AdventureWindow::fillRow(Widget& panel, const StageListRow& row) {
  switch (row.kind) {
    case Kind::kHeader: return panel.setText("lbl_desc", tables().BasicMapsDesc[shown_chapter_].desc);
    case Kind::kStage: return row.stage->isTreasure() ? fillTreasure(panel, *row.stage) : fillStage(panel, *row.stage);
    case Kind::kDetail: return fillDetail(panel, *row.stage);
    case Kind::kReward:
      showPictureIn(panel.find("pnl_head"), smallPicture(kStaminaIcon));
      return panel.onTap("btn_recover", [this] { get<MapProxy>().get_ap(shown_chapter_); });
    case Kind::kNextChapter: return panel.onTap("btn_fight", [this] { showNextChapter(); });
  }
}

void AdventureWindow::fillStage(Widget& panel, const MapRow& stage) {
  panel.setImage("img_bg", backgroundOf(stage));
  showPictureIn(panel.find("pnl_head"), stage.picture());
  panel.setText("lbl_name", stage.name);
  // With 2 stars, indices 0 and 1 are shown and index 2 is hidden.
  for (int i = 0; i < std::ssize(kStars); ++i) panel.setVisible(kStars[i], player().maps.stars(stage) > i);
  // The handler refers to the stage itself and not to its entry in rows_, which the next showMap
  // replaces.
  panel.onTap("btn_fight", [this, &stage] { get<StageActions>().fight(stage); });
}

void AdventureWindow::fillTreasure(Widget& panel, const MapRow& stage) {
  const bool offersReset = player().maps.challengesLeft(stage) <= 0;
  Widget& button = panel.find("btn_ts");
  button.setVisible("img_price", offersReset);
  // The caption sits in the middle, or 16 points to the right of it beside the price: on a button
  // 100 wide, at 50 or at 66.
  button.find("ImageView_125").setX(button.size().width / 2 + (offersReset ? kCaptionShift : 0));
  // The same call serves both looks of the button: with no challenges left, StageActions offers
  // the reset instead of fighting.
  button.onTap([this, &stage] { get<StageActions>().fight(stage); });
}

void AdventureWindow::fillDetail(Widget& panel, const MapRow& stage) {
  panel.setText("lbl_ap", stage.action_point);
  panel.setText("lbl_exp", stage.exp);
  panel.setText("lbl_gold", stage.gold);
  panel.setText("lbl_amount", ratioText(player().maps.challengesUsed(stage), stage.battle_number));
  panel.setText("lbl_times", sweepLabel(player(), stage));
  panel.onTap("btn_fight_10", [this, &stage] { get<StageActions>().sweep(stage); });
  if (stage.type != StageType::kPlain) fillLoot(panel, stage);
}

void AdventureWindow::fillLoot(Widget& panel, const MapRow& stage) {
  for (std::size_t i = 0; i < std::size(kLootPreviews); ++i) {
    // A stage may list fewer loots than there are previews. A default object is then looked up in
    // their place, and a preview whose lookup gives null is hidden.
    const RewardObject loot = i < stage.show_loots.size() ? stage.show_loots[i] : RewardObject{};
    const ObjectRow* object = tables().findObject(loot.type, loot.id);
    Widget& preview = panel.find(kLootPreviews[i]);
    preview.setVisible(object != nullptr);
    if (object == nullptr) continue;
    showIcon(preview.find("ImageView_1531"), *object);
    preview.setText("lbl_name", object->name);
  }
}

}  // namespace tripod
