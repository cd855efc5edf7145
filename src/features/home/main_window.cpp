/*
 * Connects the home screen's buttons and buildings to other windows, popups and requests, and
 * keeps its labels, reminder dots and chat line current. Wiring and listeners are set up in
 * create; onEnter refreshes what may have changed while the player was away and resumes the chat,
 * which prepareExit pauses. Many taps only send a request, and the screen acts when the matching
 * signal arrives. The gift column lives from create to prepareExit, while the online gift's count
 * is also reset by a connection that lasts as long as the window object.
 */
#include "features/home/main_window.h"

#include <fmt/core.h>
#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "common/pages/event_pages.h"
#include "common/popups/notice_wnd.h"
#include "common/popups/recover_ap.h"
#include "engine/pictures.h"
#include "engine/stage.h"
#include "engine/widgets/scroll_view.h"
#include "features/home/pigeons.h"
#include "features/home/qiandao.h"
#include "features/home/quest_lists.h"
#include "features/home/role_info.h"
#include "features/home/rules.h"
#include "model/config.h"
#include "model/formatters.h"
#include "model/regeneration.h"
#include "model/role.h"
#include "model/role_heros.h"
#include "model/role_items.h"
#include "model/role_mail.h"
#include "model/role_troops.h"
#include "native/native.h"
#include "proxy/arena_proxy.h"
#include "proxy/camp_proxy.h"
#include "proxy/challenge_proxy.h"
#include "proxy/juntuan_proxy.h"
#include "proxy/mail_proxy.h"
#include "proxy/map_proxy.h"
#include "proxy/notice_proxy.h"
#include "proxy/quest_proxy.h"
#include "proxy/reward_proxy.h"
#include "proxy/troops_proxy.h"
#include "shell/float_texts.h"
#include "shell/item_icon.h"
#include "shell/params/camp_params.h"
#include "shell/reward_popups.h"
#include "shell/signals.h"

namespace tripod {
namespace {

constexpr double kPigeonSeconds = 8;
constexpr double kTickerSeconds = 5;
constexpr double kTickerSlideSeconds = 1;
/// More than the line has room for.
constexpr std::size_t kTickerCharacters = 80;
/// The logo's, the start screen's, character creation's and the guide pointer's pictures: screens behind the player.
constexpr const char* kStartUpPictures[] = {
    "images/logo.png",          "images/downjoy_logo.png",     "images/baidu_logo.png",
    "images/bg_game_enter.png", "images/game_enter_cloud.png", "images/game_enter_branch.png",
    "images/game_title.png",    "images/create_role_1.png",    "images/create_role_2.png",
    "images/create_role_3.png", "images/create_role_4.png",    "help_nav_ring.png"};

/// The tags of the buildings.
enum Building { kCamp = 1, kStratagems, kRing, kLegion, kComingSoon };

struct Entry {
  const char* button;
  const char* window;
};

// These entries need nothing but a change of window. Buttons that ask a proxy or open a popup are
// wired one by one in wireEntries.
constexpr Entry kWindowEntries[] = {{"btn_charge", kChargeWindow},
                                    {"btn_rewards", kRewardsWindow},
                                    {"btn_time_limit", kTimeLimitWindow},
                                    {"pnl_vip", kVipWindow},
                                    {"btn_chat", kChatWindow},
                                    {"sv_buttons_2/btn_1", kHeroListWindow},
                                    {"sv_buttons_2/btn_2", kEquipmentListWindow},
                                    {"sv_buttons_2/btn_3", kMoveListWindow},
                                    {"sv_buttons_2/btn_4", kHorseWindow},
                                    {"sv_buttons_2/btn_5", kArmyHireWindow},
                                    {"sv_buttons_2/btn_6", kBagWindow},
                                    {"sv_buttons_2/btn_7", kCodexWindow},
                                    {"sv_buttons_2/btn_8", kSetupWindow}};

}  // namespace

MainWindow::MainWindow(Client& client) : WINDOW(client, kName, "brisko/main_1.json") {
  // Chat lines still waiting belong to the player who has left and must not run for the next one.
  // Tied to the window object, so it also works while another screen is up.
  signals().connect<LoggedOut>(lifetime(), [this](const LoggedOut&) { chatroom_msg_.clear(); });
  // Also when the player has left the screen before the reply came: else the next gift would start from the seconds
  // already spent on the claimed one, and could be claimed early. Nothing is shown there.
  signals().connect<RewardClaimed>(lifetime(), [this](const RewardClaimed& claimed) {
    // For an online gift claimed on this screen the column sets the count to zero as well. The two
    // may run in either order, as both start it afresh.
    if (claimed.catalog && Catalog{*claimed.catalog} == Catalog::kOnline) restartOnlineCount(defaults(), player());
  });
}

void MainWindow::create(const WindowParams&) {
  wireEntries();
  wireBuildings();
  windows().initTopAndBottom();
  pigeonFly();
  // Before listenForNews, whose reward handler uses the column without checking that it is there.
  gifts_.emplace(client(), ui());
  listenForNews();
}

void MainWindow::listenForNews() {
  listen<ChatRead>([this](const ChatRead& chat) { queueChat(chat.messages); });
  listen<NoticeLoaded>([this](const NoticeLoaded& loaded) {
    // Behind the sign-in's opener in the queue, so that it lies on top however quickly the reply has come.
    after(0, [this, texts = loaded.notice] { get<NoticeWnd>().show(texts); });
  });
  // The answer to the question button's request: the quest popup opens only once the map data is
  // up to date.
  listen<MapUpdated>([this] { get<QuestWnd>().show(); });
  // Whichever request it answers: a home gift's, a mail's or an arena's.
  listen<RewardClaimed>([this](const RewardClaimed& claimed) {
    // Items and catalog are independent of each other: a reward may carry items to show without
    // belonging to a gift of the column.
    if (claimed.items_list) showRewards(client(), *claimed.items_list);
    if (claimed.catalog) gifts_->onClaimed(Catalog{*claimed.catalog});
  });
  listen<MailRefreshed>([this] { ui().setVisible("ImageView_57/img_tips", player().mail.getIsNew()); });
  listen<MainQuestClaimed>([this](const MainQuestClaimed& claimed) {
    showRewards(client(), claimed.data);
    // Worked out again after the claim, since another quest may still be waiting; the dot goes
    // only when none is.
    ui().setVisible("btn_question/img_tips", hasMainQuestToClaim(player()));
  });
  listen<DailyQuestClaimed>([this](const DailyQuestClaimed& claimed) {
    showRewards(client(), claimed.data);
    ui().setVisible("btn_daily/img_tips", hasDailyQuestToClaim(player()));
  });
  listen<ItemsGained>([this] { showBagDot(); });
  listen<RoleChanged>([this] { showCurrencies(); });
}

void MainWindow::wireEntries() {
  for (const Entry& entry : kWindowEntries) {
    ui().onTap(entry.button, [this, entry] { windows().replaceWindow(entry.window); });
  }
  // This button and the question button open nothing themselves; the popups come with NoticeLoaded
  // and MapUpdated.
  ui().onTap("btn_notice", [this] { get<NoticeProxy>().get_realm(); });
  ui().onTap("btn_mail", [this] { get<MailProxy>().getList(); });
  ui().onTap("btn_question", [this] { get<MapProxy>().update(); });
  ui().onTap("btn_daily", [this] { get<QuestDaily>().show(); });
  ui().onTap("pnl_role_info", [this] { get<ccRoleInfo>().show(); });
  ui().onTap("btn_add_ap", [this] { get<ccRecoverAp>().show(ccRecoverAp::Kind::kActionPoint); });
  ui().onTap("btn_add_junliang", [this] { get<ccRecoverAp>().show(ccRecoverAp::Kind::kHay); });
}

void MainWindow::wireBuildings() {
  const auto onTap = [this](Building tag, std::function<void(const Widget& building)> action) {
    // Used without a check, so the layout must hold a building for every tag wired below. The
    // widget is passed on to the action so that a notice can float over it.
    Widget* building = find("ScrollView_home_button").findByTag<Widget>(tag);
    building->onTap([building, action = std::move(action)] { action(*building); });
  };
  onTap(kCamp, [this](const Widget&) { get<CampProxy>().getInfo(); });
  onTap(kStratagems, [this](const Widget&) { windows().replaceWindow(kStratagemListWindow); });
  onTap(kRing, [this](const Widget& ring) {
    // Checked before the request, so a player below the level sends nothing.
    if (!checkLevel(Config::level_limit.ring_contest, ring)) return;
    get<ChallengeProxy>().getInfo();
  });
  onTap(kLegion, [this](const Widget& gate) {
    if (!checkLevel(Config::level_limit.legion, gate)) return;
    windows().foresee({kLegionWindow});  // While the reply is awaited.
    get<JunTuanProxy>().getInfo();
  });
  onTap(kComingSoon, [this](const Widget& harbour) { floatTexts().showComingSoon(&harbour); });
}

bool MainWindow::checkLevel(int level, const Widget& building) {
  // Reaching the level is enough: with a limit of 20, level 19 gets the notice and 20 passes.
  if (player().level() >= level) return true;
  floatTexts().showFloatlabel(fmt::format("角色等级{}开放", level), &building);
  return false;
}

void MainWindow::pigeonFly() {
  const auto launch = [this] { launchPigeons(scene(), random()); };
  // The first flight starts at once instead of after the first eight seconds.
  launch();
  every(kPigeonSeconds, launch);
}

void MainWindow::onEnter(const WindowParams&) {
  showOuterBars();
  // Most players go on from here to their lineup, their equipment or the campaign.
  after(0, [this] { windows().foresee({kLineupWindow, kEquipmentListWindow, kCampaignWindow, kHeroListWindow}); });
  // The flag is cleared as it is read, so the greeting comes once in the window's life and not on
  // every return home.
  if (std::exchange(firstEntry_, false)) greet();
  // A player still in the guide gets neither the sign-in popup nor the reminder dots.
  if (player().role.guideFinished()) showReminders();
  showLord();
  showStores();
  showCurrencies();
  showPower();
  get<ChatroomProxy>().resume();
  // Shows a line left in the queue right away. With an empty queue it just stops the ticker.
  stepTicker();
  for (const char* picture : kStartUpPictures) stage().pictures().drop(picture);
  // Once for the widgets' life: coming back home while it runs neither doubles it nor ticks in between.
  if (!regeneration_.active()) {
    // Run once by hand, so that what has grown back while the player was away shows immediately
    // rather than a second later.
    regenerate();
    regeneration_ = every(1, [this] { regenerate(); });
  }
}

// The column holds references to this screen's widgets and so has to go before they do. Only
// create makes a new one.
void MainWindow::prepareExit() {
  gifts_.reset();
  get<ChatroomProxy>().pause();
}

void MainWindow::greet() {
  if (wantsRoleReport(native().getPlatform())) native().loginGameRole(roleReport(player()));
  // The notices arrive through NoticeLoaded, which puts their popup behind the sign-in.
  if (player().role.help_nav_step == Role::kGuideFinished) get<NoticeProxy>().get_realm();
}

void MainWindow::showReminders() {
  // A frame later, so that the popup opens over the finished screen.
  if (checkSignIn(player())) after(0, [this] { get<ccQiandao>().show(); });
  // The mail dot isn't set here but when MailRefreshed arrives.
  get<MailProxy>().refresh();
  ui().setVisible("btn_daily/img_tips", hasDailyQuestToClaim(player()));
  ui().setVisible("btn_question/img_tips", hasMainQuestToClaim(player()));
  // One reward waiting in any of the activities is enough for the dot.
  ui().setVisible("btn_rewards/img_tips", std::ranges::count(get<RoleActivityReward>().isTips(), true) > 0);
  showBagDot();
}

void MainWindow::showBagDot() {
  // Button 6 is the one that opens the bag. The dot is set on entry and again whenever items are
  // gained.
  ui().setVisible("sv_buttons_2/btn_6/img_tips", player().items.getIsOpenLiBao());
}

void MainWindow::showLord() {
  // Without a lord among the heroes the portrait is left as it is, while the labels are still
  // filled.
  if (const auto lord = player().heros.getPlayer()) showIcon(find("img_head"), lord->info());
  ui().setText("lbl_name", player().role.char_name);
  ui().setText("lbl_level", levelText(player().level()));
  ui().setText("lbl_vip", player().role.vip);
  const double percent = experiencePercent(player());
  // Two decimals: 45.678 reads 45.68%, and the bar gets the unrounded value.
  ui().setText("lbl_exp", fmt::format("{:3.2f}%", percent));
  ui().setPercent("LoadingBar_exp", percent);
}

void MainWindow::showCurrencies() {
  const Role& role = player().role;
  ui().setText("lbl_stone", role.stone);
  ui().setText("lbl_gold", numberFormat(static_cast<double>(role.gold)));
  ui().setText("lbl_gongxun", numberFormat(static_cast<double>(role.honour)));
}

void MainWindow::showPower() {
  const double power = player().troops.getPower();
  // Sends an update only when the power worked out from the troops differs from the one stored in
  // the role. The label shows the worked-out value without waiting for the reply.
  if (player().role.power != power) get<TroopsProxy>().updatePower();
  ui().setText("lbl_power", numberToText(power));
}

void MainWindow::regenerate() {
  updateActionPoint(player());
  updateOrder(player());
  updateHay(player());
  // Comes last, so the labels show the values just raised.
  showStores();
}

void MainWindow::showStores() {
  ui().setText("lbl_ap", ratioText(player().role.action_point, player().config.max_action_point));
  ui().setText("lbl_junliang", ratioText(player().role.hay, player().config.max_hay));
}

void MainWindow::queueChat(const std::vector<ChatMessage>& messages) {
  chatroom_msg_.insert(chatroom_msg_.end(), messages.begin(), messages.end());
  // A running ticker picks the new lines up by itself. Otherwise the first is shown at once: three
  // lines arriving at 0 seconds show at 0, 5 and 10, and the tick at 15 finds the queue empty and
  // stops.
  if (ticker_.active()) return;
  stepTicker();
  ticker_ = every(kTickerSeconds, [this] { stepTicker(); });
}

void MainWindow::stepTicker() {
  // The only place where the ticker ends; queueChat starts it again with the next messages.
  if (chatroom_msg_.empty()) return ticker_.cancel();
  const ChatMessage& message = chatroom_msg_.front();
  auto& view = find<ScrollView>("sv_chatroom");
  const std::string line = fmt::format("[{}]:{}", message.name, message.content);
  // Two labels take turns: the new text goes into the one the view is about to slide to, so the
  // line being read doesn't change under the player's eyes. The limit of 80 characters includes
  // the sender's name and its brackets.
  view.setText(lowerLineIsNext_ ? "lbl_text2" : "lbl_text1", firstCharacters(line, kTickerCharacters));
  view.scrollTo(lowerLineIsNext_ ? view.maxOffset() : 0, kTickerSlideSeconds);
  lowerLineIsNext_ = !lowerLineIsNext_;
  // Removed last, because message refers to the front of the queue until here.
  chatroom_msg_.pop_front();
}

}  // namespace tripod
