/*
 * Gives each test its own Native over a fresh temporary home, with helpers to run transfers to
 * their end and list files, and checks the number of logged reports afterwards.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/temporary_folder.h"
#include "native/native.h"

namespace tripod {

class NativeTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(log.reports(), testing::SizeIs(expectedReports)); }

  void settle() {
    while (native.inFlight() > 0) {
      native.waitForProgress();
      native.poll();
    }
  }

  const std::filesystem::path& writable() const { return native.folders().writable; }

  /// Every file below the home folder, relative to the writable area.
  std::vector<std::string> files() {
    std::vector<std::string> found;
    native.httpDownload().doCheckSum(home.path(), [&](const auto&, const std::string& path, const auto&) {
      found.push_back(std::filesystem::path(path).lexically_relative(writable()));
    });
    return found;
  }

  TemporaryFolder home;
  // Declared before native, which is handed the log, so that it is destroyed after it.
  Log log{[](std::string_view) {}};
  std::size_t expectedReports = 0;
  Native native{{.home = home.path(), .limits = {.reply = std::chrono::seconds(2), .replyBytes = 1000}}, log};
};

}  // namespace tripod
