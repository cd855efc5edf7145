/*
 * Shows the tables' collectable types nine to a page under four tabs. A tab change loads rows_
 * from one table and returns to page 1; a page turn moves page_ alone, and both end in UpdateList,
 * which cuts the page out of rows_ and fills its cells. The selected tab also decides which
 * ownership flags and which preview popup apply to a row, so it and rows_ have to change together.
 */
#include "features/codex/issue_window.h"

#include <fmt/core.h>
#include <algorithm>

#include "common/controls/list_screen.h"
#include "common/popups/equipment_info.h"
#include "common/popups/hero_detail.h"
#include "common/popups/horse_info.h"
#include "common/popups/zhaoshi_info.h"
#include "data/gear_rows.h"
#include "data/hero_rows.h"
#include "data/skill_rows.h"
#include "data/tables.h"
#include "engine/widgets/label.h"
#include "model/equip.h"
#include "model/hero.h"
#include "model/horse.h"
#include "model/player.h"
#include "model/role_issue.h"
#include "model/skill.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

constexpr int kCellsPerPage = 9;

// Collects the rows with a positive index, in index order; rows that share an index keep their
// table order. The result points into the table and owns nothing.
template <typename Row>
std::vector<const ObjectRow*> listed(const Table<Row>& table) {
  std::vector<const ObjectRow*> rows;
  for (const Row& row : table.rows) {
    if (row.index > 0) rows.push_back(&row);
  }
  std::ranges::stable_sort(rows, {}, &ObjectRow::index);
  return rows;
}

}  // namespace

void IssueWindow::create(const WindowParams&) {
  tabs_.attach(
      ui(), [this](int tab) { catalogChange(tab); }, "btn_page", kHeroes);
  ui().onTap("btn_prev", [this] { turnPage(-1); });
  ui().onTap("btn_next", [this] { turnPage(1); });
  showBars();
}

void IssueWindow::onEnter(const WindowParams&) {
  showBars();
  catalogChange(kHeroes);
}

void IssueWindow::catalogChange(int tab) {
  // The tab is selected first because UpdateList fills the cells, and isOwned then asks tabs_
  // which flags to read.
  tabs_.select(tab);
  switch (tab) {
    case kEquipment: rows_ = listed(tables().BasicEquip); break;
    case kMoves: rows_ = listed(tables().BasicSkills); break;
    case kMounts: rows_ = listed(tables().BasicHorse); break;
    default: rows_ = listed(tables().BasicHeros); break;
  }
  page_ = 1;
  // Rounds up: 20 rows give (20 + 8) / 9 = 3 pages, and no rows give 0, in which case turnPage
  // refuses every step.
  pages_ = (static_cast<int>(rows_.size()) + kCellsPerPage - 1) / kCellsPerPage;
  UpdateList();
}

void IssueWindow::turnPage(int step) {
  const int page = page_ + step;
  if (page < 1 || page > pages_) return;
  page_ = page;
  UpdateList();
}

void IssueWindow::UpdateList() {
  // For 20 rows, page 3 runs from 18 to 20 and so has two cells. The limits also keep an empty
  // list at 0 to 0.
  const auto first = std::min(rows_.size(), static_cast<std::size_t>((page_ - 1) * kCellsPerPage));
  const auto last = std::min(rows_.size(), first + kCellsPerPage);
  std::vector<const ObjectRow*> cells(rows_.begin() + static_cast<std::ptrdiff_t>(first),
                                      rows_.begin() + static_cast<std::ptrdiff_t>(last));
  showList(
      ui(), std::move(cells), [this](Widget& cell, const ObjectRow* row) { fillCell(cell, *row); }, Scroll::kToTop);
  ui().setText("lbl_pages", fmt::format("{}/{}", page_, pages_));
}

bool IssueWindow::isOwned(int id) const {
  const IssueInfo& flags = player().issue.info;
  switch (tabs_.current()) {
    case kEquipment: return flags.equip.isSet(id);
    case kMoves: return flags.skill.isSet(id);
    case kMounts: return flags.horse.isSet(id);
    default: return flags.hero.isSet(id);
  }
}

void IssueWindow::fillCell(Widget& cell, const ObjectRow& row) {
  Widget& frame = cell.find("img_bg");
  showIcon(frame, row);
  frame.find("img_picture").setGrey(!isOwned(row.id));
  auto& name = cell.find<Label>("lbl_name");
  // The label's own colour is read once, before the first cell is recoloured; later the label may
  // already carry a grade's colour.
  if (!plainName_) plainName_ = name.style().color;
  name.setText(row.name);
  name.setTextColor(row.grade > 0 ? gradeColor(row.grade) : *plainName_);
  cell.onTap([this, &row] { showPreview(row); });
}

// The popups take model objects, so a fresh one is built from the type's id alone. This works the
// same whether or not the player owns one.
void IssueWindow::showPreview(const ObjectRow& row) {
  switch (tabs_.current()) {
    case kEquipment:
      return get<ccEquipmentInfo>().show(
          {.equipment = std::make_shared<cEquip>(player(), EquipData{.equip_id = row.id}), .parent = kName});
    case kMoves:
      return get<ccZhaoShiInfo>().show(
          {.skill = std::make_shared<cSkill>(player(), SkillData{.skill_id = row.id}), .parent = kName});
    case kMounts:
      return get<ccHorseInfo>().show({.horse = std::make_shared<cHorse>(player(), HorseData{.horse_id = row.id})});
    default: return get<ccHeroDetail>().show(std::make_shared<cHero>(player(), HeroData{.hero_id = row.id}), kName);
  }
}

}  // namespace tripod
