/*
 * Fills one table with four kinds of rows, one kind per tab, and passes the player's choices on to
 * popups, proxies or other windows. The tab strip, the entry parameters and the replies about
 * fragments all lead to showTab, which picks the row template before the matching list is built.
 * Rows are worked out afresh from the player and the tables on every pass, so the window keeps no
 * list of its own. Using or selling fragments changes nothing here by itself: the signals
 * FragmentsUsed and FragmentsSold bring the tab up to date.
 */
#include "features/heroes/hero_list_window.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/numbers.h"
#include "common/controls/list_screen.h"
#include "common/display/info_card.h"
#include "common/guide/help_nav_overlay.h"
#include "common/popups/get_hero.h"
#include "common/popups/hero_detail.h"
#include "data/hero_rows.h"
#include "data/tables.h"
#include "features/heroes/hero_sell.h"
#include "model/formatters.h"
#include "model/hero.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_heros.h"
#include "model/role_items.h"
#include "proxy/items_proxy.h"
#include "proxy/shop_proxy.h"
#include "shell/float_texts.h"
#include "shell/params/hero_params.h"
#include "shell/params/shop_params.h"
#include "shell/reward_popups.h"

namespace tripod {
namespace {

/// The fusion tab's button opens from this lord level; a caller may show the tab before.
constexpr int kFusionLevel = 18;

/// The design point of the first row's button, where both first-time hints point.
constexpr double kHintX = 551;
constexpr double kHintY = 740;
constexpr double kHintTipsY = 200;

// The order must match the Tab enum: kAdvance is 2 and so gives "pnl_enchant". There is no range
// check, so a tab outside 0 to 3 must be stopped by the caller, as the clamp in onEnter does.
const char* templateOf(int tab) {
  static constexpr const char* kTemplates[] = {"pnl_hero", "pnl_piece", "pnl_enchant", "pnl_heti"};
  return kTemplates[tab];
}

bool ownsType(const Player& player, int typeId) {
  return !player.heros.getHerosByHeroId(typeId).empty();
}

/// A material of a recipe is ready when its hero is owned or enough of its fragments are held.
bool isReady(const Player& player, int typeId) {
  // An id without a row in the hero table counts as not ready. Otherwise ownership settles it
  // first, and the fragments are counted only for a hero not owned: with a number of 30, 29
  // fragments are too few and 30 are enough.
  const HeroRow* type = player.tables.BasicHeros.find(typeId);
  if (!type) return false;
  if (ownsType(player, typeId)) return true;
  return player.items.getItemAmountById(type->item_id) >= type->number;
}

// A recipe leaves the list once its result is owned. A req_hero_id of 0 means that no particular
// hero has to be owned first.
bool isOpen(const Player& player, const HetiRow& recipe) {
  return !ownsType(player, recipe.hero_id) && recipe.req_level <= player.level() &&
         (recipe.req_hero_id == 0 || ownsType(player, recipe.req_hero_id));
}

// Looks at the player's level alone. It decides both the sorting and the button of the advance
// tab, so the two can't disagree.
bool canAdvanceNow(const Player& player, const cHero& hero) {
  return hero.info().req_level <= player.level();
}

}  // namespace

void HeroListWindow::create(const WindowParams&) {
  tabs_.attach(find("pnl_tab"), [this](int tab) { onTab(tab); });
  ui().onTap("btn_find", [this] { get<ShopProxy>().getInfo(ShopTab::kRecruit); });
  // The new hero is presented and the list redrawn in the same step, so the row of the fragments
  // just used shows its new state behind the popup.
  listen<FragmentsUsed>([this](const FragmentsUsed& used) {
    present(used.hero);
    showTab(kFragments);
  });
  listen<FragmentsSold>([this](const FragmentsSold& sold) {
    showTab(kFragments);
    get<GetItem>().show(sold.gains);
  });
}

void HeroListWindow::onEnter(const WindowParams& params) {
  showBars();
  int tab = kHeroes;
  // Two kinds of parameters can name the tab; with neither, the heroes come up.
  if (const auto* page = params.as<PageParams>()) tab = page->index;
  if (const auto* opened = params.as<HeroListParams>()) {
    tab = opened->index;
    // Deferred so that the popup comes after showTab below has built the list. The hero is
    // captured by value, which keeps it alive until then.
    if (opened->hero) after(0, [this, hero = opened->hero] { presentAdvanced(hero); });
  }
  params.accept<UpdateParams>();
  // Goes round the level check in onTab, so a caller can bring up the fusion tab for a player
  // below its level. The clamp keeps a page number from elsewhere within the templates and the
  // switch.
  showTab(std::clamp(tab, int{kHeroes}, int{kFusion}));
}

void HeroListWindow::onTab(int tab) {
  // At level 17 the tap only floats the notice over the tab's button and the list stays; at 18 it
  // goes through.
  if (tab == kFusion && player().level() < kFusionLevel) {
    return floatTexts().showFloatlabel(fmt::format("{}级开启！", kFusionLevel), &find("btn_page3"));
  }
  showTab(tab);
}

void HeroListWindow::showTab(int tab) {
  // False when the tab was already selected. The rows are then filled again, but the list is
  // neither reloaded nor are hints offered, so a sale leaves the player at the same place.
  const bool changed = tabs_.select(tab);
  find<TableView>("sv_items").chooseTemplates([tab](int) { return templateOf(tab); });
  const Scroll scroll = changed ? Scroll::kToTop : Scroll::kStay;
  // The empty fragment tab's text is set when a tab is built anew; a rebuild in place leaves it as it is.
  if (changed) ui().setVisible("lbl_desc_1", false);
  switch (tab) {
    case kHeroes: showHeroes(false); break;
    case kFragments: showFragments(changed); break;
    case kAdvance: showHeroes(true); break;
    default: showRecipes(); break;
  }
  if (changed) {
    find<TableView>("sv_items").reload(scroll == Scroll::kToTop);
    // Has to come after the list is built, because the fusion hint depends on the number of rows.
    offerHints(tab);
  }
}

void HeroListWindow::showHeroes(bool advancing) {
  // A copy of the list, so that erasing and sorting leave the player's own order alone.
  auto heroes = player().heros.data;
  if (advancing) {
    // An up_id of 0 or less marks a hero with nothing to advance to.
    std::erase_if(heroes, [](const auto& hero) { return hero->info().up_id <= 0; });
    // Sorting by a bool with greater puts true first: heroes whose level requirement is met lead,
    // and within both groups the earlier order stays because the sort is stable.
    std::ranges::stable_sort(heroes, std::greater{},
                             [this](const auto& hero) { return canAdvanceNow(player(), *hero); });
    return showList(ui(), std::move(heroes), [this](Widget& row, const auto& hero) { fillAdvancing(row, hero); });
  }
  std::ranges::stable_sort(heroes, std::greater{}, [](const auto& hero) { return hero->getPower(); });
  showList(ui(), std::move(heroes), [this](Widget& row, const auto& hero) { fillHero(row, hero); });
}

void HeroListWindow::showFragments(bool fresh) {
  auto fragments = player().items.getItemsByType(ItemType::kHeroFragment);
  std::ranges::stable_sort(fragments, std::greater{}, [](const auto& fragment) { return fragment->info().grade; });
  if (fresh) ui().setVisible("lbl_desc_1", fragments.empty());
  showList(ui(), std::move(fragments), [this](Widget& row, const auto& fragment) { fillFragment(row, fragment); });
}

void HeroListWindow::showRecipes() {
  // Gives pointers to table rows rather than copies, hence the dereference when a row is filled.
  auto recipes = tables().BasicHeti.where([this](const HetiRow& recipe) { return isOpen(player(), recipe); });
  showList(ui(), std::move(recipes), [this](Widget& row, const HetiRow* recipe) { fillRecipe(row, *recipe); });
}

void HeroListWindow::offerHints(int tab) {
  auto& overlay = get<HelpNavOverlay>();
  if (tab == kAdvance) {
    const Advice advice{.x = kHintX,
                        .y = kHintY,
                        .rotate = 90,
                        .tips_y = kHintTipsY,
                        .text = "主公，一些英雄达到一定级别后，可以在这里消耗一定的功勋及进阶丹，使英雄进阶到下一级。"};
    overlay.showOnce(GuideProxy::FIRST_HERO_ENCHANT, FingerHint{{advice}});
  }
  // The spotlight lets touches through only at the first row's merge button, which closes it: without a row it would
  // hold the screen for good.
  if (tab == kFusion && find<TableView>("sv_items").rowCount() > 0) {
    const Advice advice{
        .x = kHintX,
        .y = kHintY,
        .tips_y = kHintTipsY,
        .text = "主公，达到一定等级后，可以利用一些英雄或英雄碎片进行合体，合体后将产生出更强大的英雄。"};
    overlay.showOnce(GuideProxy::FIRST_HERO_HETI, HoleHint{advice});
  }
}

void HeroListWindow::fillHero(Widget& row, const std::shared_ptr<cHero>& hero) {
  showTypeCard(row, hero->info());
  row.setText("lbl_name", hero->name());
  row.setText("lbl_level", levelText(hero->level()));
  row.setText("lbl_attack", numberToText(hero->getPower()));
  row.setText("lbl_desc", hero->getIsTroop() ? "已上阵" : "");
  // The handlers hold the shared pointer, so the hero stays valid for a tap even if it has left
  // the player's list meanwhile.
  row.onTap("img_item_bg", [this, hero] { get<ccHeroDetail>().show(hero, name()); });
  auto& inherit = row.find("btn_inherit");
  // Set both ways rather than only hidden for the lord, so that a row filled again for another
  // hero gets its button back.
  inherit.setVisible(!hero->isLord());
  inherit.setEnabled(!hero->isLord());
  inherit.onTap([this, hero] { windows().replaceWindow(kHeroInheritWindow, HeroParams{name(), hero}, Leave::kKeep); });
  row.onTap("btn_foster", [this, hero] {
    windows().replaceWindow(kHeroFosterWindow, HeroParams{name(), hero}, Leave::kKeep);
  });
}

void HeroListWindow::fillAdvancing(Widget& row, const std::shared_ptr<cHero>& hero) {
  const HeroRow& type = hero->info();
  showTypeCard(row, type);
  row.setText("lbl_name", hero->name());
  row.setText("lbl_level", levelText(hero->level()));
  row.setText("lbl_level_0", ratioText(hero->data.up_level, type.up_level));
  row.setText("lbl_desc_1", fmt::format("进阶需要角色等级：{}", type.req_level));
  row.onTap("img_item_bg", [this, hero] { get<ccHeroDetail>().show(hero, name()); });
  auto& advance = row.find("btn_god");
  // The same test as in the sorting, so the rows with a button are the ones at the top.
  const bool ready = canAdvanceNow(player(), *hero);
  advance.setVisible(ready);
  advance.setEnabled(ready);
  advance.onTap([this, hero] { windows().replaceWindow(kHeroEnchantWindow, HeroParams{name(), hero}, Leave::kKeep); });
}

void HeroListWindow::fillFragment(Widget& row, const std::shared_ptr<cItem>& fragment) {
  const ItemRow& item = fragment->info();
  showTypeCard(row, item);
  row.setText("lbl_amount", numberToText(fragment->amount()));
  // A fragment's use_id is the hero type it recruits, and that type's number is how many fragments
  // this takes.
  const HeroRow* hero = tables().BasicHeros.find(item.use_id);
  const Amount needed = hero ? hero->number : 0;
  const bool owned = hero && ownsType(player(), hero->id);
  const bool enough = hero && !owned && fragment->amount() >= needed;
  // Ownership is asked first, so an owned hero reads as owned however many fragments are left.
  // With 30 needed and 12 held the text asks for 18 more.
  if (owned) {
    row.setText("lbl_desc", "已拥有");
  } else if (enough) {
    row.setText("lbl_desc", "可招募");
  } else {
    row.setText("lbl_desc", fmt::format("还需{}可招募", needed - fragment->amount()));
  }
  auto& hire = row.find("btn_hire");
  hire.setVisible(enough);
  hire.setEnabled(enough);
  hire.onTap([this, id = item.id] { get<ItemsProxy>().use_suipian(id); });
  row.onTap("btn_sell", [this, fragment] { sellFragments(fragment); });
  row.onTap("img_item_bg", [this, heroType = item.use_id] { showPreview(heroType); });
}

void HeroListWindow::fillRecipe(Widget& row, const HetiRow& recipe) {
  const HeroRow* result = tables().BasicHeros.find(recipe.hero_id);
  if (result) showTypeCard(row, *result);
  // Slots of 0 or less are empty and count on neither side: for {101, 102, 0} with only 101 ready,
  // the ratio is 1 to 2.
  const auto needed = std::ranges::count_if(recipe.req_id, [](int type) { return type > 0; });
  const auto ready =
      std::ranges::count_if(recipe.req_id, [this](int type) { return type > 0 && isReady(player(), type); });
  row.setText("lbl_level", ratioText(ready, needed));
  row.onTap("img_item_bg", [this, heroType = recipe.hero_id] { showPreview(heroType); });
  row.onTap("btn_merge", [this, id = recipe.id] {
    windows().replaceWindow(kHeroHetiWindow, HetiParams{name(), id}, Leave::kKeep);
    // The fusion hint lets touches through only here, so this tap also has to take it away.
    get<HelpNavOverlay>().hide();
  });
}

void HeroListWindow::showPreview(int heroType) {
  if (!tables().BasicHeros.find(heroType)) return;
  // Builds a passing hero from the type id alone, to show one the player may not own. It is not
  // added to the player's heroes.
  get<ccHeroDetail>().show(std::make_shared<cHero>(player(), HeroData{.hero_id = heroType}), name());
}

void HeroListWindow::sellFragments(const std::shared_ptr<cItem>& fragment) {
  // Keeps the item's id rather than the stack, since only the id and the chosen amount go into the
  // request.
  get<ccHeroSell>().show(
      fragment, bind([this, id = fragment->info().id](Amount amount) { get<ItemsProxy>().sell_suipian(id, amount); }));
}

void HeroListWindow::presentAdvanced(const std::shared_ptr<cHero>& hero) {
  // The name is given before present reads the type row. A null hero skips this and is turned away
  // in present.
  if (hero && hero->isLord()) client().nameLordsType(hero->info().id, player().role.char_name);
  present(hero);
}

void HeroListWindow::present(const std::shared_ptr<cHero>& hero) {
  if (!hero) return;
  ShownHero shown = ShownHero::of(hero->info());
  // The hero's own name replaces the one taken from its type.
  shown.name = hero->name();
  get<ccGetHero>().show(std::move(shown));
}

}  // namespace tripod
