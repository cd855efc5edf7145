#pragma once

#include <functional>
#include <optional>

#include "common/display/discount.h"
#include "model/display_item.h"
#include "model/recruitment.h"
#include "shell/popup.h"

namespace tripod {

struct HeroRow;

/// The exit button has closed the recruitment result.
struct HeroResultClosed {
  static constexpr auto kMethod = "get_hero_ok";
};

/// The hero that a result presents.
struct ShownHero {
  int icon = 0;
  std::string name;
  int grade = 0;
  std::string sound;
  /// The fragments given in place of a hero who is owned already.
  std::optional<Amount> amount;

  static ShownHero of(const HeroRow& row);
};

/// Presents a newly gained hero. After a draw in the shop it also runs the fragment roulette and offers another draw.
class ccGetHero final : public Popup {
 public:
  explicit ccGetHero(Client& client);

  /// While the popup is displayed, this is `update`.
  void show(ShownHero hero, std::optional<Recruitment> data = {});
  /// Presents the next result in place.
  void update(ShownHero hero, std::optional<Recruitment> data = {});

 private:
  void playSummoning();
  void reveal();
  void presentHero();
  bool hasRoulette() const;
  void startRoulette();
  void stopRoulette();
  void highlight(int cell);
  /// The fragments won, over the result.
  void showFragments();
  /// Without a roulette every kind's price is in units of "万" from 10,000 up; after one only the silver price is.
  void offerAgain(bool everyKindShortened);
  void recruitAgain();
  void onClosed() override;

  ShownHero hero_;
  std::optional<Recruitment> data_;
  Discount discount_;
  Timer scheduler_;
};

}  // namespace tripod
