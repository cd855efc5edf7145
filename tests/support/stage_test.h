#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "base/asset_loader.h"
#include "base/files.h"
#include "base/log.h"
#include "base/temporary_folder.h"
#include "engine/sdl/headless_backend.h"
#include "engine/stage.h"

namespace tripod {

/// A headless stage with the shipped assets. A report that the test has not taken fails it.
class StageTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(takeReports(), testing::IsEmpty()); }

  void wait(double seconds) {
    for (long steps = std::lround(seconds * Stage::kStepsPerSecond); steps > 0; --steps) stage.step();
  }

  void tap(Vec2 point) {
    stage.touchDown(point);
    stage.touchUp(point);
  }

  /// Adds an asset, or covers the shipped one.
  void writeAsset(const std::string& path, std::string_view content) {
    ASSERT_TRUE(replaceFile(folder.path() / path, content));
  }

  /// Those since the last call.
  std::vector<std::string> takeReports() {
    const auto taken = std::exchange(reportsTaken_, std::ssize(log.reports()));
    return {log.reports().begin() + taken, log.reports().end()};
  }

  TemporaryFolder folder;
  Log log{[](std::string_view) {}};
  AssetLoader assets{AssetLoader::shippedFolder(), folder.path()};
  HeadlessBackend backend;
  Stage stage{backend, assets, log};

 private:
  std::ptrdiff_t reportsTaken_ = 0;
};

}  // namespace tripod
