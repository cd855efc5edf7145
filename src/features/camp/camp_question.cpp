/*
 * Shows a quiz task's question with three options and sends the number of the chosen one, counted
 * from 1.
 */
#include "features/camp/camp_question.h"

#include "proxy/camp_proxy.h"

namespace tripod {
namespace {

constexpr int kNoAnswer = 0;

}  // namespace

void ccCampQuestion::show(const CampTaskRow& task) {
  if (!open()) return;
  ui().setText("lbl_question", task.question);
  ui().setText("lbl_answer_1", task.option1);
  ui().setText("lbl_answer_2", task.option2);
  ui().setText("lbl_answer_3", task.option3);
  answers_.attach(ui(), {"cb_selected_1", "cb_selected_2", "cb_selected_3"});
  answers_.select(kNoAnswer);
  ui().onTap("btn_ok", [this] {
    // With nothing chosen, the button does nothing and the quiz waits.
    if (answers_.selected() != kNoAnswer) get<CampProxy>().answer_question(answers_.selected());
  });
}

}  // namespace tripod
