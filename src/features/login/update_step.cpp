/*
 * Asks the login server for a page and hands the reply on as JSON, and offers a choice between
 * retry and exit after a failure. Each reply is bound to a scope that the next query resets.
 */
#include "features/login/update_step.h"

#include "native/native.h"
#include "shell/message_box.h"

namespace tripod {
namespace {

constexpr int kStatusOk = 200;
constexpr int kNetworkFailure = -1;

}  // namespace

void UpdateStep::query(const std::string& page, std::function<void(const Json&)> onAnswer) {
  // The reset has to precede the bind below, or it would cut off the new request too.
  run_.reset();
  const auto onDone = [onAnswer = std::move(onAnswer)](int status, const std::string& body) {
    onAnswer(status == kStatusOk ? Json::parse(body).value_or(Json()) : Json());
  };
  native().httpDownload().doGet(native().getRemoteServerUrl() + page, "", "", run_.bind(onDone), {}, false);
}

void UpdateStep::offerRetry() {
  const auto decide = [this](Answer answer) { answer == Answer::kOk ? getVersion() : native().endToLua(); };
  messagebox().show(kNetworkFailure,
                    {.callback = decide, .ok_img = "btn_text_retry.png", .cancel_img = "btn_text_exit.png"});
}

}  // namespace tripod
