#pragma once

#include "features/login/update_step.h"

namespace tripod {

struct PackProgress {
  static constexpr auto kMethod = "updateAssets";
  int progress = 0;
};

struct PackStarted {
  static constexpr auto kMethod = PackProgress::kMethod;
};

/// No pack is needed, or it has been unpacked.
struct PackEnded {
  static constexpr auto kMethod = PackProgress::kMethod;
};

struct UnzipProgress {
  static constexpr auto kMethod = "unzipAssets";
  int progress = 0;
};

struct UnzipFailed {
  static constexpr auto kMethod = UnzipProgress::kMethod;
};

/// The first update step: installs the login server's asset pack, unless that version is installed.
class GET_ASSETS final : public UpdateStep {
 public:
  using UpdateStep::UpdateStep;

  void getVersion() override;

 private:
  void consider(const Json& offer);
  void getAssets(const std::string& version, const std::string& url);
  void unpack(const std::string& version);
};

}  // namespace tripod
