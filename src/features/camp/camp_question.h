#pragma once

#include "common/controls/check_box_group.h"
#include "shell/popup.h"

namespace tripod {

struct CampTaskRow;

/// The quiz. It stays open after an answer is sent, until the camp hears the verdict.
class ccCampQuestion final : public Popup {
 public:
  explicit ccCampQuestion(Client& client) : Popup(client, "brisko/camp_question_ui.json") {}

  void show(const CampTaskRow& task);

 private:
  CheckBoxGroup answers_;
};

}  // namespace tripod
