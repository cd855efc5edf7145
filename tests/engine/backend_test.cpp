/*
 * Checks the drawing, text, caching and settings of the engine on a headless backend. To test
 * drawing, quads are shown, the screen is captured and single pixels are compared. Assets come
 * from the shipped folder and a temporary one, into which the tests write the pictures and files
 * they need. Log lines are collected in one string, so a test can check that a problem was
 * reported or that nothing was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/asset_loader.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/temporary_folder.h"
#include "base/text.h"
#include "engine/audio.h"
#include "engine/pictures.h"
#include "engine/sdl/headless_backend.h"
#include "engine/text_layout.h"
#include "engine/texture_cache.h"
#include "engine/user_defaults.h"

namespace tripod {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

class BackendTest : public testing::Test {
 protected:
  /// Two columns, red and blue.
  Picture twoColours() {
    Bitmap bitmap(20, 10, kBlue);
    for (int y = 0; y < 10; ++y) std::fill_n(&bitmap.at(0, y), 10, kRed);
    return pictures.fromBitmap(bitmap);
  }

  static Quad quadOf(const Picture& picture, const Transform& transform = {}) {
    return {.texture = picture.texture, .source = picture.source, .box = {{}, picture.size()}, .transform = transform};
  }

  Color shownAt(const Quad& quad, int x, int y) {
    backend.renderer().show({quad});
    // Stage coordinates grow upwards and captured rows downwards, so y = 0 is read from row 959 of
    // 960.
    return backend.renderer().capture().at(x, 959 - y);
  }

  /// "images/atlas.png", with the frame "red.png" in its top left corner.
  void writeAtlas() {
    replaceFile(folder.path() / "images/frames.json",
                R"({"red.png": {"atlas": "images/atlas.png", "rect": [0, 0, 8, 6], "slice": [1, 2, 3, 2]}})");
    // The box spans 954 to 960, the top six rows of the screen, which is where the frame's rect,
    // counted from the top left, looks for it. The whole screenshot becomes the atlas.
    backend.renderer().show({{.box = {0, 954, 8, 6}, .color = kRed}});
    ASSERT_TRUE(backend.renderer().saveScreenshot(folder.path() / "images/atlas.png"));
  }

  // Members are built in this order, and later ones use earlier ones: the log writes to console,
  // and the pictures and the text need the backend, the assets and the log. Keep the order when
  // adding a member.
  TemporaryFolder folder;
  std::string console;
  Log log{[this](std::string_view line) { console += line; }};
  AssetLoader assets{AssetLoader::shippedFolder(), folder.path()};
  HeadlessBackend backend;
  Pictures pictures{backend.renderer(), assets, log};
  TextLayout text{backend, assets, log};
};

TEST_F(BackendTest, QuadsLandWhereTheirTransformPutsThem) {
  // Red and blue are the centres of the two columns after the transform. Turning by 90 degrees is
  // clockwise, so (5, 5) goes to (5, -5). Shearing adds y to x, so the same point goes to (10, 5).
  const struct {
    const char* name;
    Transform transform;
    Vec2 red;
    Vec2 blue;
  } cases[] = {
      {"upright", {}, {5, 5}, {15, 5}},
      {"scaled", Transform::scaling(3, 2), {15, 15}, {45, 15}},
      {"mirrored", Transform::scaling(-1, 1), {-5, 5}, {-15, 5}},
      {"turned", Transform::rotation(90), {5, -5}, {5, -15}},
      {"mirrored and turned", Transform::rotation(90) * Transform::scaling(-1, 1), {5, 5}, {5, 15}},
      {"sheared", {1, 0, 1, 1}, {10, 5}, {20, 5}},
  };
  for (const auto& [name, transform, red, blue] : cases) {
    // The move is applied last, and its 100 keeps mirrored and turned quads on the screen.
    const Quad quad = quadOf(twoColours(), Transform::translation({100, 100}) * transform);
    EXPECT_GT(shownAt(quad, 100 + red.x, 100 + red.y).r, 250) << name;
    EXPECT_GT(shownAt(quad, 100 + blue.x, 100 + blue.y).b, 250) << name;
  }
}

TEST_F(BackendTest, OpaquePicturesStillFadeAndClip) {
  Quad quad = quadOf(twoColours());
  quad.color.a = 128;
  // The clip cuts the red column, ten wide, at 8: x = 7 shows half red over black, and x = 8 shows
  // nothing.
  quad.clip = Rect{0, 0, 8, 10};
  EXPECT_NEAR(shownAt(quad, 7, 5).r, 128, 2);
  EXPECT_EQ(shownAt(quad, 8, 5), kBlack);
}

TEST_F(BackendTest, FramesComeFromTheirAtlasInColourGreyOrAsAMask) {
  writeAtlas();
  EXPECT_EQ(pictures.get("images/atlas.png").size(), kDesignSize);
  EXPECT_EQ(pictures.get("red.png").size(), Size(8, 6));
  EXPECT_EQ(pictures.grey("red.png").slice, (Insets{1, 2, 3, 2}));
  EXPECT_EQ(shownAt(quadOf(pictures.get("red.png")), 4, 3), kRed);
  // Red has a weight of 0.299 in the grey, and 0.299 * 255 is about 76.
  EXPECT_EQ(shownAt(quadOf(pictures.grey("red.png")), 4, 3), (Color{76, 76, 76}));
  EXPECT_EQ(shownAt(quadOf(pictures.invertedMask("red.png")), 4, 3), kBlack);
}

TEST_F(BackendTest, PurgeDropsOnlyTexturesThatNothingHolds) {
  writeAtlas();
  const Picture held = pictures.get("red.png");
  const std::weak_ptr<const Texture> unused = pictures.grey("red.png").texture;
  EXPECT_FALSE(unused.expired());
  pictures.purge();
  EXPECT_EQ(pictures.get("red.png").texture, held.texture);
  // The frame and its grey are a few bytes, and kept for the next screen that shows them.
  EXPECT_FALSE(unused.expired());
}

// Has a size but no pixels, which is enough for the cache to work out how much room a texture
// takes.
class SizedTexture final : public Texture {
 public:
  explicit SizedTexture(double side) : side_(side) {}
  Size size() const override { return {side_, side_}; }

 private:
  double side_;
};

TEST(TextureCache, KeepsTheLatestThatFit) {
  // Room for four textures of ten by ten.
  TextureCache cache(4 * 10 * 10 * 4);
  auto inUse = std::make_shared<const SizedTexture>(10);
  cache.insert("in use", inUse);
  for (const char* key : {"oldest", "older", "old", "latest"}) cache.insert(key, std::make_shared<SizedTexture>(10));
  // Finding it also makes it the latest used, which leaves "oldest" without one of the four
  // places.
  EXPECT_NE(cache.find("in use"), nullptr);
  cache.purge();
  // The latest asked for first: "in use", then "latest", "old" and "older" fill the room, and what was in use
  // outlives its holder.
  inUse.reset();
  EXPECT_EQ(cache.find("oldest"), nullptr);
  for (const char* key : {"older", "old", "latest", "in use"}) EXPECT_NE(cache.find(key), nullptr) << key;

  // One larger than the room goes, though it was asked for last, and the rest still fill the room.
  cache.insert("large", std::make_shared<SizedTexture>(30));
  // At 30 * 30 * 4 = 3600 bytes it exceeds the whole room of 1600.
  cache.purge();
  EXPECT_EQ(cache.find("large"), nullptr);
  for (const char* key : {"older", "old", "latest", "in use"}) EXPECT_NE(cache.find(key), nullptr) << key;

  // The pointer that find returns is gone after this statement, so nothing but the cache can keep
  // the texture alive.
  const std::weak_ptr<const Texture> dropped = cache.find("latest");
  cache.remove("latest");
  EXPECT_EQ(cache.find("latest"), nullptr);
  EXPECT_TRUE(dropped.expired()) << "a purge cannot keep what was removed";

  // With no size given there is no room, so a purge drops what nobody holds.
  TextureCache keepsNothing;
  keepsNothing.insert("unused", std::make_shared<SizedTexture>(1));
  keepsNothing.purge();
  EXPECT_EQ(keepsNothing.find("unused"), nullptr);
}

TEST_F(BackendTest, PicturesDecodedAheadLookTheSameAndUnknownOnesAreNotReported) {
  writeAtlas();
  // Two of these names lead to no picture. Asking for such a name through get is reported, but
  // here the console has to stay empty.
  pictures.prefetch({"red.png", "nothing.png", "images/nothing.png"});
  EXPECT_EQ(shownAt(quadOf(pictures.get("red.png")), 4, 3), kRed);
  EXPECT_EQ(shownAt(quadOf(pictures.grey("red.png")), 4, 3), (Color{76, 76, 76}));
  EXPECT_EQ(console, "");
}

TEST(DecodedPictures, DropsWhatHasGoneUnusedForLongest) {
  // 1000 pixels times this many rows come to half of kMostBytes, so two pictures fit and a third
  // pushes one out.
  const Bitmap half(1000, DecodedPictures::kMostBytes / sizeof(Color) / 2000);
  DecodedPictures decoded;
  decoded.keep("first", half);
  decoded.keep("second", half);
  // This use makes "second" the one unused for longest.
  EXPECT_NE(decoded.find("first"), nullptr);
  decoded.keep("third", half);
  EXPECT_EQ(decoded.find("second"), nullptr);
  EXPECT_NE(decoded.find("first"), nullptr);
}

TEST_F(BackendTest, MissingAndDamagedAssetsAreReportedAndPlayGoesOn) {
  replaceFile(folder.path() / "images/junk.png", "junk");
  // nothing.png is asked for twice but reported once.
  for (const char* name : {"nothing.png", "nothing.png", "images/junk.png", "../outside.png"}) {
    EXPECT_FALSE(pictures.get(name)) << name;
  }
  Audio audio(backend.audio(), assets, log);
  EXPECT_FALSE(audio.playEffect("sounds/nothing.mp3"));
  EXPECT_THAT(log.reports(),
              ElementsAre(HasSubstr("nothing.png"), HasSubstr("junk"), HasSubstr("outside"), HasSubstr("nothing.mp3")));
}

TEST(LineBreaking, KeepsWordsNumbersAndPunctuationTogetherAndLeavesNoCharacterAlone) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"一二三四五六", "一二三四|五六"},
      {"一二三四五", "一二三|四五"},
      {"你这是送死？", "你这是|送死？"},
      {"献上秘策!", "献上|秘策!"},
      {"快施放秘策！", "快施放|秘策！"},
      {"请装备长枪", "请装备|长枪"},
      {"随主公征战", "随主公|征战"},
      {"一二三四五六七八九", "一二三四|五六七|八九"},
      {"一二三四，五", "一二三|四，五"},
      {"一二三（四五）", "一二三|（四五）"},
      {"一二三（四）", "一二|三（四）"},
      {"他说“好的”", "他说|“好的”"},
      {"点击“征战”打响", "点击|“征战”|打响"},
      {"“一二三四五六七八九”", "“一二三|四五六七|八九”"},
      {"获得12345两", "获得|12345两"},
      {"获得了1.5万", "获得了|1.5万"},
      {"hello world", "hello |world"},
      {"abcdefgh ij", "abcdefgh|ij"},
      {"abcdefghij", "abcdefgh|ij"},
      {"一\n\n二\n", "一||二|"},
      {"一\xff\xe4", "一\uFFFD\uFFFD"},
  };
  for (const auto& [source, expected] : cases) {
    std::vector<std::string> lines;
    // A line holds four full-width characters, and ASCII counts half. "获得12345两" needs 5.5 and its
    // number may not be split, so the number moves down whole, with 两 after it. "一二三四五" could fill
    // a line with four, but that would leave 五 alone, so 四 moves down too.
    for (const TextLine& line : breakLines(decodeUtf8(source), 4, [](char32_t c) { return c < 0x80 ? 0.5 : 1; })) {
      lines.push_back(encodeUtf8(line.characters));
    }
    EXPECT_EQ(join(lines, "|"), expected) << source;
  }
}

TEST_F(BackendTest, TextIsMeasuredCachedAndPaintedWithItsOutline) {
  const TextStyle style{.fontSize = 40, .color = kRed, .outline = 3, .outlineColor = kBlue};
  const TextImage image = text.render("十", style);
  EXPECT_EQ(image.size, Size(40, text.linePitch(style)));
  EXPECT_EQ(text.render("十", style).texture, image.texture);
  EXPECT_NE(text.render("十", {.fontSize = 40}).texture, image.texture);

  backend.renderer().show({{.texture = image.texture, .source = {{}, image.box.size()}, .box = image.box}});
  const Bitmap screen = backend.renderer().capture();
  std::string across;
  for (int x = 0; x < 40; ++x) {
    // Row 948 lies below the crossbar of 十 and so meets just the upright stroke: outline, fill,
    // outline. Repeated colours are folded into one letter.
    const Color pixel = screen.at(x, 948);
    const char seen = pixel.r > 127 ? 'r' : pixel.b > 127 ? 'b' : '.';
    if (!across.ends_with(seen)) across += seen;
  }
  EXPECT_EQ(across, ".brb.");
  EXPECT_THAT(log.reports(), ElementsAre());
}

TEST_F(BackendTest, UserDefaultsLastAndADamagedFileIsSetAside) {
  // The state folder does not exist yet, so saving has to create it.
  const auto file = folder.path() / "state/defaults.json";
  {
    UserDefaults defaults(file, log);
    defaults.set("account", "赵云");
    defaults.set("token", "old");
    defaults.remove("token");
    ASSERT_TRUE(defaults.flush());
    EXPECT_EQ(UserDefaults(file, log).get("account"), "赵云");
    EXPECT_EQ(UserDefaults(file, log).get("token"), "");
  }
  replaceFile(file, R"({"account": "赵)");
  EXPECT_EQ(UserDefaults(file, log).get("account"), "");
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
  EXPECT_THAT(console, HasSubstr("damaged"));
}

TEST_F(BackendTest, UserDefaultsKeepToTheirBounds) {
  namespace fs = std::filesystem;
  const auto file = folder.path() / "defaults.json";
  const std::string tooLong(UserDefaults::kLongestValue + 1, 'x');
  {
    UserDefaults defaults(file, log);
    defaults.set("account", "赵云");
    defaults.set("account", tooLong);
    EXPECT_EQ(defaults.get("account"), "") << "nor the value before";
  }
  replaceFile(file, Json{{"account", "赵云"}, {"movie", tooLong}}.dump());
  EXPECT_EQ(UserDefaults(file, log).get("account"), "赵云");
  const std::string kept = Json{{"account", "赵云"}}.dump();
  EXPECT_EQ(readFile(file), kept) << "the long value is dropped from the file";

  // Here the file as a whole is unusable, being too big or a folder, so account is lost as well
  // and what was there is set aside.
  for (const auto& spoil : std::vector<std::function<void()>>{
           [&] {
             replaceFile(file, Json{{"account", "赵云"}, {"pad", std::string(300'000, ' ')}}.dump());
           },
           [&] { fs::create_directories(file / "inside"); }}) {
    // Left over from the round before, this copy would satisfy the check below by itself.
    fs::remove_all(file.string() + ".damaged");
    fs::remove_all(file);
    spoil();
    EXPECT_EQ(UserDefaults(file, log).get("account"), "");
    EXPECT_TRUE(fs::exists(file.string() + ".damaged"));
  }
  EXPECT_THAT(console, HasSubstr("too long"));
}

}  // namespace
}  // namespace tripod
