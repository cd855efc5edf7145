/*
 * Feeds chosen stratagems to a target and previews the level this would give. `onEnter` finds the
 * target by `params_.id`, draws it and offers the food; each change of the selection runs
 * `updateLevel`, and OK sends the ids. The selection refers to places in `food_`, so the list and
 * the grid have to change together. The reply may bring another id, which is stored before the
 * target and the food are drawn again.
 */
#include "features/stratagems/mice_enchant_window.h"

#include "common/display/info_card.h"
#include "common/display/progress.h"
#include "model/exp_curve.h"
#include "model/formatters.h"
#include "model/role_mice.h"
#include "proxy/mice_proxy.h"

namespace tripod {
namespace {

// The attribute rows of the layout, numbered from 1, which `showTarget` resets.
constexpr int kAttributeRows = 4;

/// Rows are constant: a stratagem's own experience and what its grade adds.
Amount feedValue(const cMice& stratagem) {
  // A stratagem with 300 experience whose row gives 50 is worth 350 as food.
  return stratagem.data.exp + stratagem.info().exp();
}

std::string upgradeLevelText(int level) {
  return "Lv" + std::to_string(level);
}

}  // namespace

void MiceEnchantWindow::create(const WindowParams&) {
  ui().setText("lbl_title", "秘策强化");
  grid_.attach(ui(), {.fillCell =
                          [this](Widget& cell, int candidate) {
                            // `candidate` is an index into `food_`, so the list has to be filled
                            // before the grid draws its cells.
                            const cMice& stratagem = *food_[candidate];
                            showTypeCard(cell, stratagem.info(), "ImageView_2419");
                            cell.setText("lbl_level", levelText(stratagem.level()));
                          },
                      .onChange = [this] { updateLevel(); }});
  ui().onTap("btn_ok", [this] { upgrade(); });
  // Returns to the page of the list that the player came from.
  ui().onTap("btn_cancel", [this] { windows().replaceWindow(kStratagemListWindow, PageParams{params_.page}); });
  showBars();
  listen<StratagemUpgraded>([this](const StratagemUpgraded& upgraded) {
    if (!upgraded.stratagem) return;
    // The reply's stratagem is the one on the screen from now on, for the preview and for OK alike.
    params_.id = upgraded.stratagem->id();
    showTarget(*upgraded.stratagem);
    offerFood(*upgraded.stratagem);
  });
}

void MiceEnchantWindow::onEnter(const WindowParams& params) {
  params_ = params.get<MiceEnchantParams>();
  const auto stratagem = player().mice.getMiceById(params_.id);
  // An id that the player does not own leaves the screen undrawn.
  if (!stratagem) return;
  showTarget(*stratagem);
  offerFood(*stratagem);
}

void MiceEnchantWindow::showTarget(const cMice& stratagem) {
  ui().setText("lbl_name", stratagem.info().name);
  ui().setText("lbl_level", upgradeLevelText(stratagem.level()));
  ui().setVisible("lbl_type", false);
  showTypeCard(find("pnl_subject"), stratagem.info(), "ImageView_1578_0");
  // Uses the level the stratagem has now, whereas the preview in `updateLevel` derives the level
  // from the total experience.
  if (const auto standing =
          standingAtLevel(tables().BasicRoleSkillsExp, stratagem.info().grade, stratagem.level(), stratagem.data.exp)) {
    showStanding(ui(), "LoadingBar_exp", *standing);
  } else {
    // A grade that the curve has no column for keeps what it has.
    ui().setText("lbl_exp", std::to_string(stratagem.data.exp));
    ui().setPercent("LoadingBar_exp", 0);
  }
  // Row 2 covers `lbl_attr2_name`, `lbl_attr2`, `lbl_attr2_0` and `img_arrow_2`.
  for (int row = 1; row <= kAttributeRows; ++row) {
    const std::string label = "lbl_attr" + std::to_string(row);
    for (const std::string& part : {label + "_name", label, label + "_0"}) ui().setText(part, "");
    ui().setVisible("img_arrow_" + std::to_string(row), false);
  }
}

void MiceEnchantWindow::offerFood(const cMice& stratagem) {
  // Leaves out the target itself and the stratagems in a slot, so neither can be fed away.
  food_ = player().mice.getNoEquipListOutID(stratagem.id());
  grid_.offerAll(food_);
}

void MiceEnchantWindow::updateLevel() {
  const auto stratagem = player().mice.getMiceById(params_.id);
  if (!stratagem) return;
  // The preview starts from the target's own experience each time: 500 of its own and 350 fed are
  // looked up as 850. Taking a choice back therefore lowers the preview again.
  const Amount fed = grid_.selectedWorth(food_, feedValue);
  const auto standing = standingOn(tables().BasicRoleSkillsExp, stratagem->info().grade, stratagem->data.exp + fed);
  // Without a column for the grade there is no level to preview, and the screen stays as
  // `showTarget` drew it.
  if (!standing) return;
  showStanding(ui(), "LoadingBar_exp", *standing);
  ui().setText("lbl_level", upgradeLevelText(standing->level));
}

void MiceEnchantWindow::upgrade() {
  const auto stratagem = player().mice.getMiceById(params_.id);
  // A grade without a column in the curve cannot be upgraded, so its food is not spent.
  if (!stratagem || !SkillExpRow::hasColumn(stratagem->info().grade)) return;
  const std::vector<int> fed = grid_.selectedIds(food_);
  // An empty selection sends nothing.
  if (!fed.empty()) get<MiceProxy>().upgrade(stratagem->id(), fed);
}

}  // namespace tripod
