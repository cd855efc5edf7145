#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/bitmap.h"

namespace tripod {

/// Decodes picture files on a thread of its own, ahead of the frame that first shows them. It holds at most
/// `kMostBytes` of pixels that nobody has taken, and forgets what was wished for once it is full or wished for anew.
class PictureDecoder {
 public:
  /// Turns a file's name into its pixels; empty when it cannot. Runs on the decoder's thread.
  using Decode = std::function<Bitmap(const std::string& file)>;

  /// The pictures of about two screens.
  static constexpr std::size_t kMostBytes = 16'000'000;

  explicit PictureDecoder(Decode decode);
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;
  ~PictureDecoder();

  /// Replaces the files still waiting with these, in this order. The thread starts with the first wish.
  void wish(std::vector<std::string> files);
  /// The pixels of a file that was wished for, waiting while the thread works on it. Nothing when the file is not
  /// wished for or is still waiting its turn: the caller decodes it faster itself.
  std::optional<Bitmap> take(const std::string& file);
  /// Forgets all that is waiting or decoded, after the file in hand is done; for when files on disk have changed.
  void clear();
  /// What has been decoded and not taken, emptying the decoder of it.
  std::vector<std::pair<std::string, Bitmap>> takeAll();

 private:
  void work();

  Decode decode_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> waiting_;
  std::string working_;  ///< Empty when the thread is idle.
  std::map<std::string, Bitmap> done_;
  std::size_t doneBytes_ = 0;
  bool ending_ = false;
  std::thread thread_;  ///< Last, so that it starts after the rest is made and ends before the rest goes.
};

}  // namespace tripod
