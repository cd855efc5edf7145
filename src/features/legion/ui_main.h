#pragma once

#include "common/pages/page.h"

namespace tripod {

struct LegionMember;

/// The legion's information and notice, and its members.
class uiMain final : public Page {
 public:
  explicit uiMain(Client& client);

 private:
  void onShow() override;
  void update() override;
  void showRows() const;
  void fillInfo(Widget& row) const;
  void fillMember(Widget& row, const LegionMember& member) const;
  void setUp() const;
  bool isOfficer() const;
};

}  // namespace tripod
