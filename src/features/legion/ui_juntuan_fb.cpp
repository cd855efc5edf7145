/*
 * Lists the bosses of the legion's boss level and lets the one that is open now be fought. Each
 * update asks the proxy for the instance state, and the rows are built from the player's legion
 * once the reply calls refresh. The cooldown runs apart from this, on a one-second timer that
 * reads the stored stamp and sends nothing.
 */
#include "features/legion/ui_juntuan_fb.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/controls/list_screen.h"
#include "data/legion_rows.h"
#include "data/tables.h"
#include "features/legion/legion_ladder.h"
#include "features/legion/legion_pages.h"
#include "model/calendar.h"
#include "model/config.h"
#include "model/formatters.h"
#include "model/player.h"
#include "model/role_juntuan.h"
#include "proxy/juntuan_proxy.h"
#include "shell/item_icon.h"

namespace tripod {
namespace {

constexpr int kFullBar = 100;

}  // namespace

int bossHealthPercent(const InstanceString& health, Amount full) {
  Amount left = 0;
  for (const NumberList& piece : health.records) {
    // Records with any other count of numbers are passed over; in a pair the second number is the
    // health.
    if (piece.size() == 2) left += piece.at(2);
  }
  if (left <= 0 || full <= 0) return kFullBar;
  // Multiplying first keeps the fraction: 450 of 1000 gives 45, where dividing first would give 0.
  // The cap holds the bar at 100 when the records add up to more than the full health.
  return static_cast<int>(std::min<Amount>(left * kFullBar / full, kFullBar));
}

uiJunTuanFB::uiJunTuanFB(Client& client) : Page(client, {"brisko/juntuan_fb_ui.json", "jt_btn_fubeng", "副本"}) {}

void uiJunTuanFB::onShow() {
  every(1, [this] { showCoolDown(); });
}

void uiJunTuanFB::update() {
  if (!player().juntuan.info) return;
  showCoolDown();
  get<JunTuanProxy>().get_fb(bind([this] { refresh(); }));
}

void uiJunTuanFB::refresh() {
  const auto& info = player().juntuan.info;
  if (!info) return;
  const CalendarTime now = calendarOf(player().now());
  const int open = openBossNumber(now.weekday, now.hour);
  bosses_.clear();
  for (const JunTuanBossRow& row : tables().BasicJunTuanBoss.rows) {
    // The open number counts from 1 among the rows of this level, and 0 means none is open. The
    // size before the push, plus 1, is this row's place: with 2 open, the second match is added at
    // size 1 and is marked.
    if (row.level == info->boss_level) bosses_.push_back({&row, open != 0 && std::ssize(bosses_) + 1 == open});
  }
  showRows(ui(), static_cast<int>(bosses_.size()),
           [this](Widget& row, int index) { fillRow(row, index + 1, bosses_[index]); });
  showCoolDown();
}

void uiJunTuanFB::fillRow(Widget& row, int place, const Boss& boss) const {
  // Relies on refresh having found the legion's info before it shows the rows.
  const LegionInfo& info = *player().juntuan.info;
  const std::string* desc = player().config.guild_fb_desc.find(place);
  row.setText("lbl_name", boss.row->name);
  row.setText("lbl_desc", desc ? *desc : "");
  showIcon(row.find("img_head"), fmt::format("items/{}-1.png", boss.row->icon), 0);
  // The calendar alone is not enough: the legion must also have a boss, with an id above 0.
  const bool up = boss.open && info.boss_id > 0;
  // Any health text is a boss alive, even one without a record to count, which reads as full.
  const bool alive = up && !info.boss.empty();
  row.setText("lbl_level", boss.open ? fmt::format("Lv.{}", info.boss_level) : "");
  row.setVisible("pnl_bar", alive);
  if (alive) {
    row.setText("lbl_desc", "");
    row.setPercent("pnl_bar/bar_hp", bossHealthPercent(InstanceString::parse(info.boss), boss.row->hp_max));
  } else if (up) {
    row.setText("lbl_desc", "BOSS已死");
  }
  for (const char* button : {"btn_fight", "btn_ladder"}) {
    row.setVisible(button, up);
    row.setEnabled(button, up);
  }
  row.onTap("btn_fight", [this] { fight(); });
  row.onTap("btn_ladder", [this] { showLadder(); });
}

void uiJunTuanFB::showCoolDown() const {
  const auto& info = player().juntuan.info;
  if (!info) return;
  // A stamp of 1000 with a wait of 300 leaves 200 at time 1100. At exactly 0 the countdown still
  // shows, and the ready text follows a second later.
  const Seconds left = info->boss_stamp + player().config.boss_stamp - player().now();
  ui().setText("lbl_desc", left >= 0 ? fmt::format("副本挑战冷却时间：{}", numberToTime(left)) : "可以挑战副本BOSS");
}

void uiJunTuanFB::fight() const {
  get<JunTuanProxy>().boss();
}

void uiJunTuanFB::showLadder() const {
  get<JunTuanProxy>().fb_ladder();
}

}  // namespace tripod
