#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "model/display_item.h"
#include "proxy/proxy.h"

namespace tripod {

class cMice;

/// New stratagems have joined the collection.
struct StratagemsDrawn {
  static constexpr auto kMethod = "open_mice";
  /// The draw's gains, which the slot page shows while it is current; none when the reply carries no list.
  std::optional<DisplayItems> gains;
};

struct StratagemUpgraded {
  static constexpr auto kMethod = "mice_upgrade";
  /// Null when the reply names no owned stratagem.
  std::shared_ptr<cMice> stratagem;
};

struct StratagemPlaced {
  static constexpr auto kMethod = "exchange_success";
};

/// How many stratagems a draw brings.
enum class MiceDraw { kOne = 1, kTen = 2 };

/// The requests about stratagems.
class MiceProxy final : public PROXY {
 public:
  using PROXY::PROXY;

  void create() override { load("mice.getList"); }

  /// Draws for ingots; the slot page shows the gains if it is still current.
  void open_mice(MiceDraw draw);
  /// Feeds the stratagems `fed` to the stratagem `id`.
  void upgrade(int id, const std::vector<int>& fed);
  /// Puts the stratagem `id` into the slot `index`, 1 to 3.
  void change(int id, int index, std::function<void()> placed);

 private:
  void onDataInitCompleteHandler(const Reply& reply) override;
};

}  // namespace tripod
