/*
 * Offers the camp's present task and sends it on its way. show() looks the task up, fills in the
 * text, the responses and the terms, and wires the two buttons. Accepting passes through the order
 * check in accept(), after which a quiz goes to ccCampQuestion and other tasks are sent at once.
 */
#include "features/camp/camp_gongwu.h"

#include "common/popups/recover_ap.h"
#include "data/tables.h"
#include "engine/widgets/button.h"
#include "features/camp/camp_question.h"
#include "model/config.h"
#include "model/player.h"
#include "model/regeneration.h"
#include "model/role.h"
#include "model/role_camp.h"
#include "model/role_heros.h"
#include "proxy/camp_proxy.h"
#include "shell/float_texts.h"

namespace tripod {
namespace {

// The values match the positions of the two check boxes, counted from 1.
enum Response { kOwnResponse = 1, kHerosResponse };

/// Null for the fights, which keep the layout's caption.
const char* acceptCaption(CampTaskType type) {
  switch (type) {
    case CampTaskType::kShake: return "btn_text_camp_help.png";
    case CampTaskType::kSlash: return "btn_text_camp_fight.png";
    case CampTaskType::kQuiz: return "btn_text_camp_answer.png";
    default: return nullptr;
  }
}

}  // namespace

void ccCampGongwu::show() {
  announce("camp_gongwu_open");
  const CampTaskRow* task = tables().BasicCampTask.find(player().camp.info.gw_id);
  // Checked before open(), so that without a task only the float text appears.
  if (!task) return floatTexts().showFloatlabel("暂无公务");
  if (!open()) return;

  ui().setText("lbl_desc", task->request);
  showResponses(*task);
  showTerms();
  if (const char* caption = acceptCaption(task->type)) find<Button>("btn_agree").setCaptionImage(caption);
  ui().onTap("btn_agree", [this, task] { accept(*task); });
  ui().onTap("btn_refuse", [this] {
    hide();
    get<CampProxy>().gw_refuse();
  });
}

void ccCampGongwu::showResponses(const CampTaskRow& task) {
  ui().setText("lbl_desc_1", task.response1);
  ui().setText("lbl_desc_2", task.response2);
  const bool ownsHero = !player().heros.getHerosByHeroId(task.req_hero).empty();
  // The second response needs the hero that the task names. Choosing it without that hero moves
  // the mark back to the first and says why.
  responses_.attach(ui(), {"cb_selected_1", "cb_selected_2"}, [this, ownsHero](int response) {
    if (response == kOwnResponse || ownsHero) return;
    responses_.select(kOwnResponse);
    tell("没有这个英雄！");
  });
  responses_.select(ownsHero ? kHerosResponse : kOwnResponse);
}

void ccCampGongwu::showTerms() {
  const Config& config = player().config;
  const CampInfo& camp = player().camp.info;
  ui().setText("lbl_order", CampInfo::kOrdersPerTask);
  ui().setText("lbl_gold", config.gw_refuse_req_stone);
  ui().setText("lbl_exp", camp.taskExp(config.camp_gw_get));
  ui().setText("lbl_honour", camp.taskHonour(config.camp_gw_get));
}

void ccCampGongwu::accept(const CampTaskRow& task) {
  // Brings the order count up to date first, as the check below would otherwise judge by an old
  // number.
  updateOrder(player());
  // Too few orders leave this popup open beneath the offer, so the player can accept again
  // afterwards.
  if (player().role.order < CampInfo::kOrdersPerTask) return get<ccRecoverAp>().show(ccRecoverAp::Kind::kOrder);
  hideAtOnce();
  // Nothing is sent for a quiz yet; the request goes out with the answer.
  if (task.type == CampTaskType::kQuiz) return get<ccCampQuestion>().show(task);
  get<CampProxy>().gw();
}

}  // namespace tripod
