#include "features/events/cash_cow_page.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "engine/actions.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "model/config.h"
#include "model/player.h"
#include "model/role.h"

namespace tripod {
namespace {

constexpr int kTenShakes = 10;
constexpr double kCoinSeconds = 1;
constexpr double kCoinFrameSeconds = 0.05;
constexpr double kCoinFadeSeconds = 0.5;
constexpr Vec2 kCoinsAt{320, 420};
constexpr double kCoinsScale = 2;
constexpr int kCoinsZ = 100;
constexpr auto kCoinsName = "img_coins";

std::string multiplierText(double multiplier) {
  if (multiplier == 2) return "财源滚滚，摇钱树奖励X2，";
  if (multiplier == 3) return "招财进宝，摇钱树奖励X3，";
  if (multiplier == 5) return "鸿福齐天，摇钱树奖励X5，";
  return "出现了暴击，奖励X" + numberToText(multiplier) + "，";
}

int shakesLeft(const Player& player) {
  return player.config.cash_cow_by_vip.forVip(player.role.vip) - player.role.cash_cow_times;
}

}  // namespace

std::string shakeText(double multiplier, const std::string& gains) {
  return (multiplier > 1 ? multiplierText(multiplier) : "") + "获得" + gains;
}

std::string shakeLine(const Shake& shake) {
  const std::string gains = fmt::format("获得{}银两", shake.gold);
  return fmt::format("消耗{}元宝 {}", shake.dec_stone, shake.bouns > 1 ? multiplierText(shake.bouns) + gains : gains);
}

Amount shakePrice(const Table<Amount>& prices, int made, int count) {
  if (prices.empty()) return 0;
  Amount total = 0;
  for (int turn = made + 1; turn <= made + count; ++turn) total += prices[std::min(turn, prices.lastKey())];
  return total;
}

void ccCashCowResult::show(const std::vector<Shake>& list) {
  if (!open()) return;
  std::string text;
  for (const Shake& shake : list) text += shakeLine(shake) + "\n";
  ui().setText("lbl_result", text);
}

void CashCowPage::create() {
  shaking_ = false;
  ui().onTap("btn_shake", [this] { shake(false); });
  ui().onTap("btn_shake_10", [this] { shake(true); });
}

void CashCowPage::onShow() {
  // A result that was waiting when the page was hidden is not shown; its gains are in.
  rest();
}

void CashCowPage::update() {
  const Player& p = player();
  const int left = shakesLeft(p);
  ui().setText("lbl_amount", fmt::format("今日剩余次数：{}", left));
  ui().setText("lbl_stone", shakePrice(p.config.cash_cow_stone, p.role.cash_cow_times, 1));
  ui().setText("lbl_stone_10", shakePrice(p.config.cash_cow_stone, p.role.cash_cow_times, kTenShakes));
  find("btn_shake_10").setEnabled(left >= kTenShakes);
}

void CashCowPage::shake(bool ten) {
  if (shaking_) return;
  // The result is the page's to show once its coins have run: a reply that finds the page hidden or the hall left has
  // only brought the silver in, as a hiding during the coins drops the result.
  get<CashCowProxy>().get(ten, lifetime().bind([this](const Shaken& shaken) {
    if (!inSight()) return;
    update();
    startCoins(shaken);
  }));
}

void CashCowPage::startCoins(const Shaken& shaken) {
  shaking_ = true;
  auto& coins = ui().add<ImageView>("cc_ani_1.png");
  coins.setName(kCoinsName);
  coins.setPosition(kCoinsAt);
  coins.setScale(kCoinsScale);
  coins.setZ(kCoinsZ);
  coins.setOpacity(0);
  std::vector<std::string> frames;
  for (int frame = 1; frame <= 5; ++frame) frames.push_back(fmt::format("cc_ani_{}.png", frame));
  coins.runAction(act::repeatForever(act::animate(frames, kCoinFrameSeconds)));
  coins.runAction(act::fadeIn(kCoinFadeSeconds));
  for (const char* name : {"img_tree", "btn_shake", "btn_shake_10"}) ui().setVisible(name, false);
  after(kCoinSeconds, [this, shaken] {
    rest();
    showResult(shaken);
  });
}

void CashCowPage::rest() {
  if (!isBuilt()) return;
  while (Widget* coins = ui().tryFind(kCoinsName)) coins->removeFromParent();
  for (const char* name : {"img_tree", "btn_shake", "btn_shake_10"}) ui().setVisible(name, true);
  shaking_ = false;
}

void CashCowPage::showResult(const Shaken& shaken) {
  if (shaken.list.size() > 1) {
    get<ccCashCowResult>().show(shaken.list);
  } else {
    // A list of one shake is told by the multiplier of the reply itself, like a single shake.
    tell(shakeText(shaken.bouns, shaken.add_str));
  }
}

}  // namespace tripod
