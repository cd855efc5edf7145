#include "engine/picture_decoder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <thread>

namespace tripod {
namespace {

using namespace std::chrono_literals;

constexpr Color kRed{255, 0, 0};

/// Decodes any name into a small bitmap, counting the names, and holds "slow" until it is let go.
class Decodes {
 public:
  PictureDecoder::Decode function() {
    return [this](const std::string& file) {
      if (file == "slow") {
        started_.set_value();
        goOn_.wait();
      }
      ++count_;
      return Bitmap(2, 2, kRed);
    };
  }
  void awaitSlow() { started_.get_future().wait(); }
  void letSlowGo() { release_.set_value(); }
  /// Waits a while for the count to reach that.
  bool reach(int count) const {
    for (auto until = std::chrono::steady_clock::now() + 10s; count_ < count;) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  int count() const { return count_; }

 private:
  std::promise<void> started_;
  std::promise<void> release_;
  std::shared_future<void> goOn_ = release_.get_future().share();
  std::atomic<int> count_ = 0;
};

TEST(PictureDecoder, HandsEachWishOverOnceAndWaitsOnlyForTheFileInHand) {
  Decodes decodes;
  PictureDecoder decoder(decodes.function());
  EXPECT_FALSE(decoder.take("never wished"));

  decoder.wish({"slow", "waiting", "later"});
  decodes.awaitSlow();
  // One still waiting its turn is the caller's to decode, and is not decoded again.
  EXPECT_FALSE(decoder.take("waiting"));
  std::thread([&] {
    std::this_thread::sleep_for(20ms);
    decodes.letSlowGo();
  }).detach();
  const auto slow = decoder.take("slow");
  ASSERT_TRUE(slow);
  EXPECT_EQ(slow->at(1, 1), kRed);
  EXPECT_FALSE(decoder.take("slow"));

  ASSERT_TRUE(decodes.reach(2));
  EXPECT_TRUE(decoder.take("later"));
  EXPECT_TRUE(decoder.takeAll().empty());
  EXPECT_EQ(decodes.count(), 2);
}

TEST(PictureDecoder, StopsWhenWhatNobodyTookFillsItsRoom) {
  const int side = static_cast<int>(std::sqrt(PictureDecoder::kMostBytes / sizeof(Color) / 2)) + 1;
  std::atomic<int> started = 0;
  PictureDecoder decoder([&](const std::string&) {
    ++started;
    return Bitmap(side, side);
  });
  decoder.wish({"1", "2", "3", "4"});
  for (auto until = std::chrono::steady_clock::now() + 10s; started < 2 && std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(1ms);
  }
  // The second fills the room, so the rest are forgotten, even once taking it has made room again.
  EXPECT_TRUE(decoder.take("2"));
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(started, 2);
  EXPECT_TRUE(decoder.take("1"));
  EXPECT_FALSE(decoder.take("3"));
}

}  // namespace
}  // namespace tripod
