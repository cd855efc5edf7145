/*
 * Loads the shipped layouts and animations one by one, found by walking their folders at run time,
 * and fails with the file's name when a load leaves a report.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/widgets.h"
#include "support/stage_test.h"

namespace tripod {
namespace {

using ShippedAssetsTest = StageTest;

std::vector<std::filesystem::path> filesBelow(const std::string& folder) {
  const std::filesystem::path shipped = AssetLoader::shippedFolder();
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped / folder)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path().lexically_relative(shipped));
  }
  return files;
}

TEST_F(ShippedAssetsTest, EveryLayoutLoadsWithItsPictures) {
  for (const auto& file : filesBelow("brisko")) {
    // The styles file sits among the layouts but is not loaded as one.
    if (file != "brisko/styles.json") stage.layouts().load(file.string());
    EXPECT_THAT(takeReports(), testing::IsEmpty()) << file;
  }
}

TEST_F(ShippedAssetsTest, EveryAnimationLoadsWithItsPictures) {
  for (const auto& file : filesBelow("ani")) {
    // An armature goes by its path below ani without the extension: ani/a/b.json is made as a/b.
    stage.make<Armature>(file.lexically_relative("ani").replace_extension().string());
    EXPECT_THAT(takeReports(), testing::IsEmpty()) << file;
  }
}

}  // namespace
}  // namespace tripod
