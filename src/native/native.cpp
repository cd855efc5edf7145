/*
 * Ties the frame loop to remoting, downloads, unpacking and the hooks of the layers above. Work is
 * queued by the calls and moved on by `poll`, which runs the posted answers, then the network,
 * then one step of the oldest unpacking. Login and payment answers go through `answers_`, so their
 * callbacks never run inside the call that asked for them.
 */
#include "native/native.h"

#include "native/curl_http_client.h"
#include "native/digest.h"
#include "native/unzipper.h"

namespace tripod {
namespace {

constexpr int kVersionCode = 100;
constexpr int kSucceeded = 0;
// Not `HttpTransfers::kFailed`, which is an HTTP status of 0; among these codes 0 is success.
constexpr int kFailed = 1;
constexpr std::size_t kDeviceIdBytes = 16;

NativeSettings completed(NativeSettings settings) {
  if (settings.cdnUrl.empty()) settings.cdnUrl = settings.serverUrl;
  for (std::string* url : {&settings.serverUrl, &settings.cdnUrl}) {
    if (!url->ends_with('/')) *url += '/';
  }
  return settings;
}

/// A payment whose dialog is open. It gives its one answer at the latest when the dialog lets go of it.
class OpenPayment {
 public:
  OpenPayment(PaymentCallback callback, PaymentOrder order, std::weak_ptr<CallQueue> answers)
      : callback_(std::move(callback)), order_(std::move(order)), answers_(std::move(answers)) {}
  OpenPayment(const OpenPayment&) = delete;
  OpenPayment& operator=(const OpenPayment&) = delete;
  ~OpenPayment() { answer(false); }

  void answer(bool paid) {
    // Emptying `answers_` makes any further answer, the destructor's included, find no queue and
    // do nothing. The weak pointer also lets a dialog outlive `Native`: its answer is then
    // dropped.
    const auto answers = std::exchange(answers_, {}).lock();
    if (!answers) return;
    // The callback and the order are copied, since this object may be gone when the queue runs.
    answers->post([paid, callback = callback_, order = order_] {
      paid ? callback(kPaymentPaid, order.order_id, order.stone) : callback(kPaymentCancelled, "", "0");
    });
  }

 private:
  PaymentCallback callback_;
  PaymentOrder order_;
  std::weak_ptr<CallQueue> answers_;
};

}  // namespace

struct Native::Unpacking {
  std::unique_ptr<Unzipper> unzipper;
  OnCode onDone;
  OnPercent onProgress;
};

// The members are built in the order of their declaration: `settings_` must come first, as the
// folders, the transport and the token store are set up from it.
Native::Native(NativeSettings settings, Log& log, std::unique_ptr<AMFHttpClient> transport)
    : settings_(completed(std::move(settings))),
      log_(log),
      folders_(Folders::at(settings_.home)),
      transport_(transport ? std::move(transport) : std::make_unique<CurlHttpClient>(log, settings_.limits)),
      download_(folders_.writable, log, settings_.limits),
      tokenStore_(folders_.token, settings_.home.empty(), log),
      answers_(std::make_shared<CallQueue>()) {}

// The header only declares `Unpacking`; destroying the list of them needs the full type, which is
// known here.
Native::~Native() = default;

void Native::poll() {
  answers_->run(log_);
  log_.guard([this] { transport_->poll(); });
  download_.poll();
  stepUnpacking();
}

std::size_t Native::inFlight() const {
  return transport_->inFlight() + download_.inFlight() + unpackings_.size() + answers_->size();
}

void Native::waitForProgress(std::chrono::milliseconds limit) {
  // Unpacking and posted answers wait for no network event, so the next `poll` can go on at once.
  if (!unpackings_.empty() || answers_->size() > 0) return;
  if (transport_->inFlight() > 0) {
    transport_->waitForProgress(limit);
  } else {
    download_.waitForProgress(limit);
  }
}

int Native::jniHelperInit() const {
  return 1;
}

int Native::getVersionCode() const {
  return kVersionCode;
}

std::string Native::getPatchCode() const {
  const std::string code = hooks_.patchCode ? hooks_.patchCode() : "";
  return code.empty() ? "0" : code;
}

std::string Native::makeDeviceId() {
  return randomHex(kDeviceIdBytes);
}

void Native::doHttpUtilsDownload(OnCode onDone, OnPercent onProgress, const std::string& url,
                                 const std::string& fileName, const std::string& dir) {
  download_.doGet(
      url, dir, fileName,
      [onDone = std::move(onDone)](int status, const std::string&) {
        onDone(HttpDownload::isSuccess(status) ? kSucceeded : kFailed);
      },
      [onProgress = std::move(onProgress)](std::int64_t total, std::int64_t done) {
        // With 50 of 200 bytes this reports 25. A total of 0 means the server named none; then no
        // percentage is reported.
        if (onProgress && total > 0) onProgress(static_cast<int>(done * 100 / total));
      },
      true);
}

// The two names are simply joined, so `dir` needs its own slash at the end: "res/" and "a.zip"
// give "res/a.zip".
void Native::doUnZipAssets(OnCode onDone, OnPercent onProgress, const std::string& fileName, const std::string& dir) {
  unpackings_.push_back({std::make_unique<Unzipper>(folders_.writable, dir + fileName, dir, folders_.staging),
                         std::move(onDone), std::move(onProgress)});
}

// Works on the front entry alone, because all unpackings share one staging folder, which an
// `Unzipper` clears when it opens its archive and when it is destroyed.
void Native::stepUnpacking() {
  if (unpackings_.empty()) return;
  Unpacking& unpacking = unpackings_.front();
  Unzipper& unzipper = *unpacking.unzipper;
  const int before = unzipper.percent();
  unzipper.step();
  if (unpacking.onProgress && unzipper.percent() != before) {
    log_.guard([&] { unpacking.onProgress(unzipper.percent()); });
  }
  if (!unzipper.finished()) return;

  const bool failed = !unzipper.failure().empty();
  if (failed) log_.cclog("unpacking failed: {}", unzipper.failure());
  // The callback is moved out and the entry removed first, so that the staging folder is cleared
  // and `onDone` may queue another unpacking.
  const OnCode onDone = std::move(unpacking.onDone);
  unpackings_.pop_front();
  log_.guard([&] { onDone(failed ? kFailed : kSucceeded); });
}

void Native::doOpenPlatformLogin(std::function<void(const ChannelLogin&)> callback) {
  answers_->post([this, callback = std::move(callback)] {
    callback(hooks_.channelLogin ? hooks_.channelLogin() : ChannelLogin{});
  });
}

void Native::doOpenPlatformPay(PaymentCallback callback, const PaymentOrder& order) {
  const auto payment = std::make_shared<OpenPayment>(std::move(callback), order, answers_);
  // The hook's function shares ownership of the payment. Without a hook the last owner goes at the
  // end of this call, and the destructor posts the cancellation.
  if (hooks_.showPayment) hooks_.showPayment(order, [payment](bool paid) { payment->answer(paid); });
}

void Native::loginGameRole(const std::string& text) const {
  if (hooks_.reportRole) hooks_.reportRole(text);
}

void Native::doPlatformOpenUserCenter() const {
  if (hooks_.showUserCenter) hooks_.showUserCenter();
}

void Native::showExitConfirmWindow() const {
  if (hooks_.showExitConfirm) hooks_.showExitConfirm();
}

void Native::doVibrator(int milliseconds) const {
  if (hooks_.vibrate) hooks_.vibrate(milliseconds);
}

void Native::endToLua() const {
  if (hooks_.quit) hooks_.quit();
}

}  // namespace tripod
