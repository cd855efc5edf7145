/*
 * Builds zip archives with libzip, has Native unpack them into the writable area and checks that
 * an archive is put in place whole or not at all. writePack() writes pack.zip, unzip() runs the
 * unpacking to its end and returns the code, and files() then shows what changed. Since pack.zip
 * lies in the writable area itself, it is part of the expected lists.
 */
#include <sys/stat.h>
#include <zip.h>

#include "native_fixture.h"

namespace tripod {
namespace {

using testing::ElementsAre;

struct Entry {
  std::string name;
  std::string content;
  unsigned mode = S_IFREG;
};

class UnzipTest : public NativeTest {
 protected:
  std::filesystem::path pack() const { return writable() / "pack.zip"; }

  void writePack(const std::vector<Entry>& entries) {
    zip_t* archive = zip_open(pack().c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const Entry& entry : entries) {
      // The source refers to the entry's bytes without copying them, and libzip reads them in
      // zip_close, so entries must outlive that call.
      zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
      const auto index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
      // Short contents are stored as they are, which lets the damage test find "payload" in the
      // raw archive.
      zip_set_file_compression(archive, index, entry.content.size() > 100 ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 1);
      // Unix keeps the file mode in the upper 16 bits of the attributes, which is how an entry can
      // claim to be a symlink.
      zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, entry.mode << 16U);
    }
    ASSERT_EQ(zip_close(archive), 0);
  }

  int unzip() {
    int code = -1;
    native.doUnZipAssets([&](int result) { code = result; }, [&](int now) { percents.push_back(now); }, "pack.zip", "");
    settle();
    return code;
  }

  std::vector<int> percents;
};

TEST_F(UnzipTest, UnpacksOverSeveralFrames) {
  const std::string large(4'000'000, 'x');
  replaceFile(writable() / "items/1.png", "old");
  writePack({{"items/1.png", "new"}, {"maps/", ""}, {"maps/关.png", large}, {"empty", ""}});

  EXPECT_EQ(unzip(), 0);
  EXPECT_THAT(files(), ElementsAre("empty", "items/1.png", "maps/关.png", "pack.zip"));
  EXPECT_EQ(readFile(writable() / "items/1.png"), "new");
  // Compared inside EXPECT_TRUE so that a failure does not print four million characters.
  EXPECT_TRUE(readFile(writable() / "maps/关.png") == large);
  ASSERT_GT(percents.size(), 3U);
  EXPECT_TRUE(std::ranges::is_sorted(percents));
  EXPECT_EQ(percents.back(), 100);
}

TEST_F(UnzipTest, AHostileArchiveChangesNothing) {
  std::filesystem::create_directory_symlink(home.path(), writable() / "link");
  // The last entry is a symlink whose content, "/etc", is its target; "link/b" looks harmless by
  // name but passes through a link that exists on disk.
  for (const Entry& hostile : std::vector<Entry>{{"../token.json", "x"},
                                                 {"a/../../b", "x"},
                                                 {home.path() / "absolute", "x"},
                                                 {"..\\b", "x"},
                                                 {"link/b", "x"},
                                                 {"b", "/etc", S_IFLNK}}) {
    // The good entry comes first, so unpacking entry by entry without checking the rest would
    // leave it behind.
    writePack({{"good", "x"}, hostile});
    EXPECT_GT(unzip(), 0) << hostile.name;
    EXPECT_THAT(files(), ElementsAre("pack.zip")) << hostile.name;
  }
}

TEST_F(UnzipTest, AnArchiveThatCannotAllBePutInPlaceChangesNothing) {
  replaceFile(writable() / "file", "old");
  std::filesystem::create_directories(writable() / "folder/kept");
  // In turn: one name as file and folder, in both orders; a name of 300 bytes, over the usual
  // limit of 255; a file where a folder stands; a folder where a file stands.
  const std::vector<std::vector<Entry>> packs = {{{"a", "x"}, {"a/b", "x"}},
                                                 {{"a/b", "x"}, {"a", "x"}},
                                                 {{"a", "x"}, {std::string(300, 'n'), "x"}},
                                                 {{"a", "x"}, {"folder", "x"}},
                                                 {{"a", "x"}, {"file/b", "x"}}};
  for (const auto& entries : packs) {
    writePack(entries);
    EXPECT_GT(unzip(), 0) << entries.back().name;
    EXPECT_THAT(files(), ElementsAre("file", "pack.zip")) << entries.back().name;
    // files() lists no folders, so this one is checked on its own.
    EXPECT_TRUE(std::filesystem::is_directory(writable() / "folder/kept"));
    EXPECT_FALSE(std::filesystem::exists(native.folders().staging));
  }
}

TEST_F(UnzipTest, ADamagedArchiveChangesNothing) {
  // No pack has been written yet, so a missing archive is covered too.
  EXPECT_GT(unzip(), 0);
  writePack({{"good", "x"}, {"bad", "payload"}});
  const std::string whole = *readFile(pack());
  std::string flipped = whole;
  // Changes one stored byte, so the archive's structure stays intact and only the entry's CRC-32
  // no longer matches.
  flipped[flipped.find("payload")] = 'P';

  for (const std::string& bytes : {flipped, whole.substr(0, whole.size() / 2), std::string()}) {
    replaceFile(pack(), bytes);
    EXPECT_GT(unzip(), 0);
    EXPECT_THAT(files(), ElementsAre("pack.zip"));
  }
}

}  // namespace
}  // namespace tripod
