#pragma once

#include <list>
#include <memory>

#include "native/amf_http_client.h"
#include "native/folders.h"
#include "native/http_download.h"
#include "native/payment.h"
#include "native/token_store.h"

namespace tripod {

struct NativeSettings {
  std::string serverUrl = "http://127.0.0.1:8360/";
  std::string cdnUrl;  ///< Empty: the same as `serverUrl`.
  std::string channel = "local";
  std::filesystem::path home;  ///< Empty: the XDG folders, and the keyring for the token.
  HttpLimits limits;
};

/// What a channel's login answers. The uid "0" stands for the game's own accounts; none for no answer.
struct ChannelLogin {
  std::optional<std::string> uid = "0";
  std::string token;
};

/// What the native part needs of the layers above it. A hook that is left empty does nothing.
struct NativeHooks {
  std::function<void()> quit;
  std::function<void()> showExitConfirm;
  std::function<void()> showUserCenter;
  std::function<void(int milliseconds)> vibrate;
  std::function<void(const PaymentOrder&, PaymentAnswer)> showPayment;  ///< Empty: every payment is cancelled.
  std::function<std::string()> patchCode;                               ///< Empty: "0".
  std::function<ChannelLogin()> channelLogin;                           ///< Empty: the local channel's uid "0".
  std::function<void(const std::string& text)> reportRole;
};

/// What a device and a distribution channel give the client. Every callback comes from a later `poll`.
class Native {
 public:
  using OnCode = std::function<void(int code)>;  ///< 0 is success.
  using OnPercent = std::function<void(int percent)>;

  /// Without `transport`, remoting goes over real HTTP.
  Native(NativeSettings settings, Log& log, std::unique_ptr<AMFHttpClient> transport = nullptr);
  ~Native();

  /// Once a frame: moves transfers and unpacking on and runs the callbacks that are due, under the error handler.
  void poll();
  /// Requests, downloads, unpackings and answers that later polls will finish; an open payment dialog is none.
  std::size_t inFlight() const;
  /// Blocks until `poll` may have something to do, for `limit` at most.
  void waitForProgress(std::chrono::milliseconds limit = std::chrono::milliseconds(50));

  NativeHooks& hooks() { return hooks_; }
  const Folders& folders() const { return folders_; }
  AMFHttpClient& amfHttpClient() { return *transport_; }
  HttpDownload& httpDownload() { return download_; }
  TokenStore& tokenStore() { return tokenStore_; }

  /// 1 when the client can start.
  int jniHelperInit() const;
  const std::string& getPlatform() const { return settings_.channel; }
  int getVersionCode() const;
  /// Both end in "/".
  const std::string& getRemoteServerUrl() const { return settings_.serverUrl; }
  const std::string& getCDN() const { return settings_.cdnUrl; }
  std::string getPatchCode() const;

  /// The device texts all come from one random id, which the app keeps with the user defaults and hands in.
  static std::string makeDeviceId();
  void setDeviceId(std::string id) { deviceId_ = std::move(id); }
  const std::string& getImei() const { return deviceId_; }
  const std::string& getPhoneNumber() const { return deviceId_; }
  const std::string& getIp() const { return deviceId_; }
  const std::string& getMAC() const { return deviceId_; }

  /// Downloads to `dir` + `fileName` in the writable area.
  void doHttpUtilsDownload(OnCode onDone, OnPercent onProgress, const std::string& url, const std::string& fileName,
                           const std::string& dir);
  /// Unpacks the archive `dir` + `fileName` of the writable area into `dir`, over as many frames as it takes.
  void doUnZipAssets(OnCode onDone, OnPercent onProgress, const std::string& fileName, const std::string& dir);

  void doOpenPlatformLogin(std::function<void(const ChannelLogin&)> callback);
  /// Calls back exactly once.
  void doOpenPlatformPay(PaymentCallback callback, const PaymentOrder& order);
  void loginGameRole(const std::string& text) const;
  void doPlatformOpenUserCenter() const;
  void showExitConfirmWindow() const;
  void doVibrator(int milliseconds) const;
  void endToLua() const;

 private:
  struct Unpacking;

  void stepUnpacking();

  NativeSettings settings_;
  Log& log_;
  Folders folders_;
  std::unique_ptr<AMFHttpClient> transport_;
  HttpDownload download_;
  TokenStore tokenStore_;
  std::shared_ptr<CallQueue> answers_;
  std::list<Unpacking> unpackings_;
  NativeHooks hooks_;
  std::string deviceId_;
};

}  // namespace tripod
