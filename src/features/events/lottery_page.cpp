/*
 * Shows the last draw as two rolling dice, the player's bet and the time to the next midnight, and
 * takes a new bet through a popup. Tapping a box opens the popup, which sends the stake; the boxes
 * are marked from the player's lottery data and not from the tap. A bet number of zero means that
 * none is placed, and only then can the boxes be used.
 */
#include "features/events/lottery_page.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "data/shop_rows.h"
#include "data/tables.h"
#include "engine/actions.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/image_view.h"
#include "model/calendar.h"
#include "model/config.h"
#include "model/formatters.h"
#include "model/player.h"
#include "model/role.h"
#include "model/role_activity.h"
#include "proxy/activity_proxy.h"

namespace tripod {
namespace {

constexpr double kFaceSeconds = 0.1;
constexpr int kRolls = 3;
constexpr int kFaces = 6;
/// Every cycle of a die lasts this long, whatever its face.
constexpr double kCycleSeconds = 3.8;
// Both dice carry this one name, so they can be found and removed without keeping pointers to
// them.
constexpr auto kDiceName = "img_die";

std::string faceOf(int face) {
  return fmt::format("touzi.{}.png", face);
}

const LotteryInfo& lotteryOf(const Player& player) {
  return player.activity.data.lottery;
}

Seconds untilMidnight(const Player& player) {
  const Seconds now = player.now();
  // A day and a half after today's midnight falls around noon tomorrow, and its midnight is the
  // next one even when a clock change makes a day an hour shorter or longer. At 22:00 on a plain
  // day, two hours remain.
  return midnightOf(midnightOf(now) + kSecondsPerDay + kSecondsPerDay / 2) - now;
}

}  // namespace

// The stake is bounded by the VIP limit and by the silver in hand. With a base of 1000 and 500 for
// each VIP level, VIP 3 may stake 2500, but a player who holds 1800 may stake only 1800.
Amount mostStake(const Player& player) {
  const LotteryStakes& stakes = player.config.lottery_info;
  return std::min(stakes.base_max + player.role.vip * stakes.max_per_vip, player.role.gold);
}

// An odd sum gives the larger half to the second die: 7 becomes 3 and 4, 12 becomes 6 and 6.
std::pair<int, int> diceOf(int sum) {
  return {sum / 2, sum - sum / 2};
}

void ccLotterySelect::show(int box) {
  // A box out of range is turned away before the popup opens.
  if (box < 1 || box > LotteryPage::kBoxes || !open()) return;
  box_ = box;
  const Amount unit = player().config.lottery_info.unit;
  const Amount most = mostStake(player());
  ui().setText("lbl_desc", fmt::format("您当前为VIP{}，最高可以购买{}银两", player().role.vip, numberFormat1(most)));
  // The stepper counts units, not silver: with a unit of 100, an amount of 3 reads as 300. A unit
  // of zero would divide by zero, so the maximum is then 1. The chosen amount is kept for the next
  // time the popup is shown.
  stepper_.attach(ui(), scope(),
                  {.amount = amount_, .max = unit > 0 ? most / unit : 1, .onShow = [this, unit](Amount amount) {
                     amount_ = amount;
                     ui().setText("lbl_amount", amount * unit);
                   }});
  ui().onTap("btn_save", [this] { save(); });
}

void ccLotterySelect::save() {
  hideAtOnce();
  // The count of units becomes silver again here, by the same unit that the label used.
  get<ActivityProxy>().lottery_on(box_, amount_ * player().config.lottery_info.unit);
}

void LotteryPage::create() {
  for (int box = 1; box <= kBoxes; ++box) {
    auto& check = find<CheckBox>(fmt::format("cb_{}", box));
    check.setTag(box);
    // A box without a row in the table shows odds of 0.
    const OddsRow* odds = tables().BasicOdds.find(box);
    check.setText("lbl_power", "1赔" + (odds != nullptr ? numberToText(odds->odd) : std::string("0")));
    check.onChange([this, box](bool) { choose(box); });
  }
}

void LotteryPage::onShow() {
  every(1, [this] { showCountdown(); });
}

void LotteryPage::update() {
  const LotteryInfo& lottery = lotteryOf(player());
  ui().setText("lbl_number_1", lottery.open_number);
  ui().setText("lbl_number_2", lottery.old_number == 0 ? std::string("未购买") : std::to_string(lottery.old_number));
  ui().setText("lbl_total_gold", numberFormat1(static_cast<double>(lottery.gold_all)));
  ui().setText("lbl_buy_number", lottery.now_number);
  ui().setText("lbl_buy_gold", numberFormat1(static_cast<double>(lottery.buy_gold)));
  showDice(lottery.open_number);
  for (int box = 1; box <= kBoxes; ++box) {
    auto& check = find<CheckBox>(fmt::format("cb_{}", box));
    check.setEnabled(lottery.now_number == 0);
    // Bet numbers run one ahead of the boxes: a bet on 7 marks box 6.
    check.setSelected(lottery.now_number != 0 && box == lottery.now_number - 1);
  }
  showCountdown();
}

void LotteryPage::showCountdown() const {
  ui().setText("lbl_time", numberToTime(untilMidnight(player())));
}

// The former dice go first, since each update adds new ones and they would otherwise pile up.
void LotteryPage::showDice(int sum) const {
  while (Widget* die = ui().tryFind(kDiceName)) die->removeFromParent();
  const auto [first, second] = diceOf(sum);
  int number = 0;
  for (const int face : {first, second}) {
    ++number;
    // The face is held within 1 to 6, so a sum of 0, which splits into 0 and 0, shows two ones.
    auto& die = ui().add<ImageView>(faceOf(std::clamp(face, 1, kFaces)));
    die.setName(kDiceName);
    die.setPosition(80 + 60 * number, 200);
    std::vector<std::string> faces;
    for (int roll = 0; roll < kRolls; ++roll) {
      for (int shown = 1; shown <= kFaces; ++shown) faces.push_back(faceOf(shown));
    }
    for (int shown = 1; shown <= std::clamp(face, 1, kFaces); ++shown) faces.push_back(faceOf(shown));
    // The pause fills the cycle up to its fixed length, so both dice start each roll together.
    // Face 4 takes 18 + 4 = 22 pictures, or 2.2 seconds, and rests for 1.6; face 6 takes 2.4 and
    // rests for 1.4.
    const double rest = kCycleSeconds - kFaceSeconds * static_cast<double>(faces.size());
    die.runAction(act::repeatForever(act::sequence({act::animate(faces, kFaceSeconds), act::delay(rest)})));
  }
}

void LotteryPage::choose(int box) {
  // A box shows as chosen only through a bet that has been placed.
  find<CheckBox>(fmt::format("cb_{}", box)).setSelected(false);
  // One unit is the smallest stake, so a player with less is told so and the popup stays closed.
  if (player().role.gold >= player().config.lottery_info.unit) {
    get<ccLotterySelect>().show(box);
  } else {
    tell("银两不足！");
  }
}

}  // namespace tripod
