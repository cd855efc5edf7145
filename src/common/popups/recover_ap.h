#pragma once

#include "shell/popup.h"

namespace tripod {

/// Sells stamina, provisions or orders for ingots. The server decides whether the purchase is allowed.
class ccRecoverAp final : public Popup {
 public:
  enum class Kind { kActionPoint = 1, kHay, kOrder };

  explicit ccRecoverAp(Client& client);

  void show(Kind kind);

 private:
  void showOffer();
  void refresh();
  void buy();

  Kind kind_ = Kind::kActionPoint;
};

}  // namespace tripod
