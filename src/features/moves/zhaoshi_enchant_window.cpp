/*
 * Upgrades a move by feeding others to it, and previews the level that the current selection would
 * reach. The move itself is not kept: it is looked up again from params_ whenever it is needed,
 * and a step ends quietly when it is gone. The grid and food_ belong together, since the
 * candidates of the grid are indices into food_. The result of an upgrade arrives as an event,
 * which points params_ at the replied move.
 */
#include "features/moves/zhaoshi_enchant_window.h"

#include "common/display/info_card.h"
#include "common/display/progress.h"
#include "model/exp_curve.h"
#include "model/formatters.h"
#include "model/hero.h"
#include "model/role_heros.h"
#include "model/role_skills.h"
#include "proxy/skills_proxy.h"

namespace tripod {
namespace {

constexpr int kAttributeRows = 4;

// A fed move gives what it has gathered plus what its type is worth: 120 gathered on a type of 50
// feeds 170.
Amount feedValue(const cSkill& move) {
  return move.data.exp + move.info().exp;
}

std::string upgradeLevelText(int level) {
  return "Lv" + std::to_string(level);
}

}  // namespace

void ZhaoShiEnchantWindow::create(const WindowParams&) {
  grid_.attach(ui(), {.fillCell =
                          [this](Widget& cell, int candidate) {
                            const cSkill& move = *food_[candidate];
                            showTypeCard(cell, move.info(), "ImageView_2419");
                            cell.setText("lbl_level", levelText(move.level()));
                          },
                      .onChange = [this] { updateLevel(); }});
  ui().onTap("btn_ok", [this] { upgrade(); });
  ui().onTap("btn_cancel", [this] { leave(); });
  showBars();
  listen<SkillUpgraded>([this](const SkillUpgraded& upgraded) {
    if (!upgraded.move) return;
    // The replied move is the one on the screen from now on, drawn whole, for the preview and for OK alike.
    params_.id = upgraded.move->id();
    params_.hero = upgraded.hero;
    if (const auto move = subject()) {
      showMove(*move, move->level());
      offerFood(*move);
    }
  });
}

void ZhaoShiEnchantWindow::onEnter(const WindowParams& params) {
  params_ = params.get<MoveEnchantParams>();
  const auto move = subject();
  if (!move) return;
  // Until something is selected, the right-hand column shows the next level: a move of level 3 is
  // compared with level 4.
  showMove(*move, move->level() + 1);
  offerFood(*move);
}

std::optional<cSkill> ZhaoShiEnchantWindow::subject() const {
  // A hero id above 0 takes precedence over the move id, as an innate move is reached through its
  // hero.
  if (params_.hero > 0) {
    const auto hero = player().heros.getHeroById(params_.hero);
    return hero ? std::optional(hero->innateSkill()) : std::nullopt;
  }
  const auto move = player().skills.getSkillById(params_.id);
  return move ? std::optional(*move) : std::nullopt;
}

void ZhaoShiEnchantWindow::showMove(const cSkill& move, int after) {
  const SkillRow& type = move.info();
  ui().setText("lbl_name", type.name);
  ui().setText("lbl_level", upgradeLevelText(move.level()));
  ui().setText("lbl_type", move.getTypeStr());
  showTypeCard(find("pnl_subject"), type, "ImageView_1578_0");
  if (const auto standing = standingAtLevel(tables().BasicSkillsExp, type.grade, move.level(), move.data.exp)) {
    showStanding(ui(), "LoadingBar_exp", *standing);
  } else {
    // A grade that the curve has no column for keeps what it has.
    ui().setText("lbl_exp", std::to_string(move.data.exp));
    ui().setPercent("LoadingBar_exp", 0);
  }
  const auto now = move.getAttributeList(move.level());
  const auto later = move.getAttributeList(after);
  for (int row = 1; row <= kAttributeRows; ++row) {
    const std::string label = "lbl_attr" + std::to_string(row);
    // The layout has four fixed rows. A move with two attributes fills rows 1 and 2 and blanks 3
    // and 4, arrows included. The later list is checked against its own length, since it may be
    // shorter.
    const bool filled = row <= std::ssize(now);
    ui().setText(label + "_name", filled ? now[row - 1].name : "");
    ui().setText(label, filled ? now[row - 1].val_str : "");
    ui().setText(label + "_0", filled && row <= std::ssize(later) ? later[row - 1].val_str : "");
    ui().setVisible("img_arrow_" + std::to_string(row), filled);
  }
}

void ZhaoShiEnchantWindow::offerFood(const cSkill& move) {
  // Filled before the grid is told, because fillCell reads food_ by index.
  food_ = player().skills.getNoEquipListOutID(move.id());
  grid_.offerAll(food_);
}

void ZhaoShiEnchantWindow::updateLevel() {
  const auto move = subject();
  if (!move) return;
  const Amount fed = grid_.selectedWorth(food_, feedValue);
  // The preview works on total experience: 300 gathered and 170 selected are placed at 470 on the
  // curve of the grade.
  const auto standing = standingOn(tables().BasicSkillsExp, move->info().grade, move->data.exp + fed);
  if (!standing) return;
  // showMove writes the level and the bar of the move as it is now, so the two calls after it have
  // to stay last to put the previewed ones in their place.
  showMove(*move, standing->level);
  showStanding(ui(), "LoadingBar_exp", *standing);
  ui().setText("lbl_level", upgradeLevelText(standing->level));
}

void ZhaoShiEnchantWindow::upgrade() {
  const auto move = subject();
  if (!move || !SkillExpRow::hasColumn(move->info().grade)) return;
  const std::vector<int> fed = grid_.selectedIds(food_);
  if (fed.empty()) return;
  // For an innate move the id is sent as 0 and the hero id names the target.
  get<SkillsProxy>().upgrade(params_.hero > 0 ? 0 : move->id(), fed, params_.hero);
}

void ZhaoShiEnchantWindow::leave() {
  // No parent counts as the lineup, which is reopened with parameters of its own; other parents
  // are opened without.
  if (params_.parent.empty() || params_.parent == kLineupWindow)
    return windows().replaceWindow(kLineupWindow, UpdateParams{});
  windows().replaceWindow(params_.parent);
}

}  // namespace tripod
