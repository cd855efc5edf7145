#pragma once

#include "common/controls/check_box_group.h"
#include "shell/popup.h"

namespace tripod {

struct CampTaskRow;

/// The camp's present task, to accept or refuse. The chosen response is only shown, and never sent.
class ccCampGongwu final : public Popup {
 public:
  explicit ccCampGongwu(Client& client) : Popup(client, "brisko/camp_gongwu_ui.json") {}

  void show();

 private:
  void showResponses(const CampTaskRow& task);
  void showTerms();
  void accept(const CampTaskRow& task);

  CheckBoxGroup responses_;
};

}  // namespace tripod
