#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

struct zip;
struct zip_file;

namespace tripod {

/// Unpacks one archive, a little at each step. Every entry is unpacked and checked in a staging folder, in the pack's
/// own tree, and every place that it is going to take is checked, before the first one is moved there; so a damaged or
/// hostile archive, or one that cannot all be put in place, changes nothing.
class Unzipper {
 public:
  /// `archive` and `folder` (which may be empty) are relative to `root`; `staging` is made and removed again.
  Unzipper(std::filesystem::path root, std::string archive, std::string folder, std::filesystem::path staging);
  Unzipper(const Unzipper&) = delete;
  Unzipper& operator=(const Unzipper&) = delete;
  ~Unzipper();

  /// Does a frame's share of the work.
  void step();

  bool finished() const { return phase_ == Phase::kFinished; }
  /// Why it failed; empty when it has not.
  const std::string& failure() const { return failure_; }
  int percent() const;

 private:
  enum class Phase { kOpening, kUnpacking, kInstalling, kFinished };

  struct Entry {
    std::uint64_t index = 0;
    std::uint64_t size = 0;
    std::filesystem::path destination;
  };

  void advance();
  void open();
  void admit(std::uint64_t index);
  void unpackBlock();
  void checkPlaces() const;
  void installEntry();
  std::filesystem::path staged(const Entry& entry) const;

  std::filesystem::path root_;
  std::string archiveName_;
  std::string folder_;
  std::filesystem::path staging_;
  Phase phase_ = Phase::kOpening;
  std::string failure_;
  std::unique_ptr<zip, void (*)(zip*)> archive_;
  std::unique_ptr<zip_file, int (*)(zip_file*)> reading_;
  std::ofstream writing_;
  std::vector<Entry> entries_;
  std::size_t current_ = 0;
  std::uint64_t entryBytes_ = 0;
  std::uint64_t doneBytes_ = 0;
  std::uint64_t totalBytes_ = 0;
};

}  // namespace tripod
