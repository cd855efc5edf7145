#pragma once

#include "features/events/claim_list.h"

namespace tripod {

/// A list of gifts, each claimed once when a counter of the player reaches its threshold.
class ClaimListPage final : public Page {
 public:
  ClaimListPage(Client& client, const ClaimList& list) : Page(client, list.looks), list_(list) {}

 private:
  void create() override;
  void onShow() override;
  void update() override;
  void fillRow(Widget& row, const Gift& gift);

  ClaimList list_;
};

}  // namespace tripod
