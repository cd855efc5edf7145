/*
 * Unpacks a zip archive in small steps, so that a frame loop can drive it. Opening checks the
 * entries' names, kinds and sizes; their data then goes to a staging folder, and only when all of
 * it is there and the target places are checked are the files moved. `current_` walks the entries
 * once for unpacking and once for installing. A failed `require` ends the work through `step`,
 * which keeps the message.
 */
#include "native/unzipper.h"

#include <sys/stat.h>
#include <zip.h>

#include <array>
#include <stdexcept>

#include "native/path_inside.h"

namespace tripod {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kBlockBytes = std::size_t{32} << 10;
// At 32 KiB a block, one step unpacks at most 768 KiB.
constexpr int kBlocksPerStep = 24;
constexpr std::uint64_t kMostBytes = std::uint64_t{2} << 30;

void require(bool holds, const std::string& complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

bool isLink(zip* archive, std::uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
  // Archives made on Unix keep the file mode in the upper 16 bits of the attributes; for other
  // systems those bits are not read as a mode.
  return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16U);
}

}  // namespace

Unzipper::Unzipper(fs::path root, std::string archive, std::string folder, fs::path staging)
    : root_(std::move(root)),
      archiveName_(std::move(archive)),
      folder_(folder.empty() ? "" : std::move(folder) + "/"),
      staging_(std::move(staging)),
      archive_(nullptr, zip_discard),
      reading_(nullptr, zip_fclose) {}

// Clears the staging folder after success and failure alike, so no other unpacking may be using it
// at that moment.
Unzipper::~Unzipper() {
  std::error_code alreadyGone;
  fs::remove_all(staging_, alreadyGone);
}

void Unzipper::step() {
  try {
    for (int block = 0; block < kBlocksPerStep && !finished(); ++block) advance();
  } catch (const std::runtime_error& error) {
    failure_ = error.what();
    phase_ = Phase::kFinished;
  }
}

int Unzipper::percent() const {
  if (finished() && failure_.empty()) return 100;
  // Stops at 99 until the files are installed: with all bytes unpacked, `doneBytes_` equals
  // `totalBytes_` and gives 99.
  return totalBytes_ == 0 ? 0 : static_cast<int>(doneBytes_ * 99 / totalBytes_);
}

void Unzipper::advance() {
  if (phase_ == Phase::kOpening) {
    open();
    phase_ = Phase::kUnpacking;
  } else if (current_ == entries_.size()) {
    current_ = 0;
    // Runs once, between the last unpacked entry and the first move.
    if (phase_ == Phase::kUnpacking) checkPlaces();
    phase_ = phase_ == Phase::kUnpacking ? Phase::kInstalling : Phase::kFinished;
  } else if (phase_ == Phase::kUnpacking) {
    unpackBlock();
  } else {
    installEntry();
  }
}

void Unzipper::open() {
  const auto file = pathInside(root_, archiveName_);
  require(file.has_value(), "the archive lies outside the writable area");
  archive_.reset(zip_open(file->c_str(), ZIP_RDONLY, nullptr));
  // libzip takes a file of zero bytes for an empty archive, which would otherwise pass as
  // unpacked.
  require(archive_ != nullptr && fs::file_size(*file) > 0, "not a readable archive");
  const auto count = static_cast<std::uint64_t>(zip_get_num_entries(archive_.get(), 0));
  for (std::uint64_t index = 0; index < count; ++index) admit(index);
  fs::remove_all(staging_);
  fs::create_directories(staging_);
}

void Unzipper::admit(std::uint64_t index) {
  zip_stat_t facts;
  require(zip_stat_index(archive_.get(), index, 0, &facts) == 0, "unreadable entry");
  const std::string name = facts.name;
  // This entry is the target folder itself. With an empty `folder_`, `pathInside` would find no
  // place below the root and the archive would be refused.
  if (name == "./") return;
  const auto destination = pathInside(root_, folder_ + name);
  // The slash is tested on the bare name, because behind a folder prefix "/x" no longer looks
  // absolute.
  require(destination && !name.starts_with('/'), "entry leaves the writable area: " + name);
  require(!isLink(archive_.get(), index), "entry is a link: " + name);
  if (name.ends_with('/')) return;
  // `totalBytes_` never exceeds the limit, so this difference cannot wrap, while a sum with a huge
  // stated size could.
  require(facts.size <= kMostBytes - totalBytes_, "the archive unpacks to too much");
  totalBytes_ += facts.size;
  entries_.push_back({index, facts.size, *destination});
}

void Unzipper::unpackBlock() {
  const Entry& entry = entries_[current_];
  const std::string damaged = "damaged entry: " + entry.destination.filename().string();
  if (!reading_) {
    reading_.reset(zip_fopen_index(archive_.get(), entry.index, 0));
    require(reading_ != nullptr, damaged);
    // The staging folder takes the pack's own tree, so that a name that cannot be a file there fails here.
    const fs::path file = staged(entry);
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    writing_.open(file, std::ios::binary);
    require(writing_.is_open(), "cannot unpack " + file.lexically_relative(staging_).string());
    entryBytes_ = 0;
  }

  // libzip reports a wrong CRC from the read that finds the entry's end.
  std::array<char, kBlockBytes> block{};
  const zip_int64_t count = zip_fread(reading_.get(), block.data(), block.size());
  // An entry may not yield more than its stated size, on which the total limit and the percentage
  // rest.
  require(count >= 0 && static_cast<std::uint64_t>(count) <= entry.size - entryBytes_, damaged);
  entryBytes_ += static_cast<std::uint64_t>(count);
  doneBytes_ += static_cast<std::uint64_t>(count);
  writing_.write(block.data(), count);
  // Only a read of 0 bytes ends an entry; an empty file gets there in its first call.
  if (count > 0) return;

  // `release` keeps the deleter from closing the entry a second time.
  require(zip_fclose(reading_.release()) == 0, damaged);
  writing_.close();
  // Closing flushes the last bytes, so a full disk may show only now.
  require(writing_.good(), "cannot write to " + staging_.string());
  ++current_;
}

// What the pack would put in the place of a folder, or below a file, stops it before anything is moved.
void Unzipper::checkPlaces() const {
  for (const Entry& entry : entries_) {
    std::error_code error;
    require(!fs::is_directory(fs::symlink_status(entry.destination, error)),
            "a folder stands where the pack has a file: " + entry.destination.string());
    // For "a/b/c.txt" this looks at "a/b" and then "a", and stops at the root.
    for (fs::path above = entry.destination.parent_path(); above != root_ && above.has_relative_path();
         above = above.parent_path()) {
      const auto status = fs::symlink_status(above, error);
      require(!fs::exists(status) || fs::is_directory(status),
              "a file stands where the pack has a folder: " + above.string());
    }
  }
}

void Unzipper::installEntry() {
  const Entry& entry = entries_[current_++];
  fs::create_directories(entry.destination.parent_path());
  // A rename replaces an older file in one go, but needs the staging folder on the same file
  // system as the destination.
  fs::rename(staged(entry), entry.destination);
}

fs::path Unzipper::staged(const Entry& entry) const {
  // With root "/w", the destination "/w/res/a.png" is staged as "res/a.png" below the staging
  // folder.
  return staging_ / entry.destination.lexically_relative(root_);
}

}  // namespace tripod
