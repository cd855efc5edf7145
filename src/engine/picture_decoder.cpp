/*
 * Decodes files on one background thread, between a queue of wishes and a map of finished
 * pictures. A file moves from `waiting_` to `working_` to `done_`, all guarded by `mutex_`. One
 * condition variable serves both the worker, which waits for work and room, and callers that wait
 * for the file in hand, hence `notify_all`.
 */
#include "engine/picture_decoder.h"

#include <algorithm>
#include <utility>

namespace tripod {
namespace {

std::size_t bytesOf(const Bitmap& bitmap) {
  return bitmap.pixels.size() * sizeof(Color);
}

}  // namespace

PictureDecoder::PictureDecoder(Decode decode) : decode_(std::move(decode)) {}

PictureDecoder::~PictureDecoder() {
  {
    const std::scoped_lock lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void PictureDecoder::wish(std::vector<std::string> files) {
  {
    const std::scoped_lock lock(mutex_);
    waiting_.clear();
    for (std::string& file : files) {
      const bool known =
          file == working_ || done_.contains(file) || std::ranges::find(waiting_, file) != waiting_.end();
      if (!known) waiting_.push_back(std::move(file));
    }
  }
  // Moving the strings out leaves the vector's size as it was, so this still tells whether
  // anything was asked for.
  if (!thread_.joinable() && !files.empty()) thread_ = std::thread([this] { work(); });
  changed_.notify_all();
}

std::optional<Bitmap> PictureDecoder::take(const std::string& file) {
  std::unique_lock lock(mutex_);
  if (const auto queued = std::ranges::find(waiting_, file); queued != waiting_.end()) {
    waiting_.erase(queued);
    return std::nullopt;
  }
  changed_.wait(lock, [&] { return working_ != file; });
  const auto found = done_.find(file);
  if (found == done_.end()) return std::nullopt;
  Bitmap bitmap = std::move(found->second);
  done_.erase(found);
  doneBytes_ -= bytesOf(bitmap);
  changed_.notify_all();
  return bitmap;
}

void PictureDecoder::clear() {
  std::unique_lock lock(mutex_);
  waiting_.clear();
  // Without this wait, the file in hand would land in `done_` after it was emptied.
  changed_.wait(lock, [this] { return working_.empty(); });
  done_.clear();
  doneBytes_ = 0;
  changed_.notify_all();
}

std::vector<std::pair<std::string, Bitmap>> PictureDecoder::takeAll() {
  const std::scoped_lock lock(mutex_);
  std::vector<std::pair<std::string, Bitmap>> all;
  for (auto& [file, bitmap] : done_) all.emplace_back(file, std::move(bitmap));
  done_.clear();
  doneBytes_ = 0;
  changed_.notify_all();
  return all;
}

void PictureDecoder::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return ending_ || (!waiting_.empty() && doneBytes_ < kMostBytes); });
    if (ending_) return;
    working_ = std::move(waiting_.front());
    waiting_.pop_front();

    lock.unlock();
    // Decoding runs unlocked, so that others can wish and take meanwhile. Reading `working_` here
    // is sound because only this thread writes it.
    Bitmap bitmap = decode_(working_);
    lock.lock();

    doneBytes_ += bytesOf(bitmap);
    done_.insert_or_assign(std::exchange(working_, {}), std::move(bitmap));
    // Room is checked before a decode, so one picture may overshoot: 15,000,000 bytes held plus
    // 4,000,000 make 19,000,000.
    if (doneBytes_ >= kMostBytes) waiting_.clear();
    changed_.notify_all();
  }
}

}  // namespace tripod
