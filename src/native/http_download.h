#pragma once

#include <filesystem>

#include "native/call_queue.h"
#include "native/http_transfers.h"

namespace tripod {

/// Queries and downloads, and the files of the writable area. Nothing here touches a file outside that area.
class HttpDownload {
 public:
  using OnDone = std::function<void(int status, const std::string& body)>;
  using OnProgress = std::function<void(std::int64_t total, std::int64_t done)>;
  using PerFile =
      std::function<void(const std::string& cksum, const std::string& fullPath, const std::string& fileName)>;

  HttpDownload(std::filesystem::path writable, Log& log, HttpLimits limits);

  /// Without `save` the answer is handed to `onDone`. With it, the answer becomes the file `dir` + `fileName` of the
  /// writable area, but only once it is whole, has status 200 or 206 and matches `cksum` when that is given; until
  /// then an older file stays as it is. A transfer that breaks off, a wrong checksum and a path that leaves the area
  /// give the status `HttpTransfers::kFailed`. `onDone` runs exactly once, from a later frame; `onProgress` may be
  /// empty, and its `total` is 0 when the server names none.
  void doGet(const std::string& url, const std::string& dir, const std::string& fileName, OnDone onDone,
             OnProgress onProgress, bool save, std::optional<std::string> cksum = std::nullopt);

  /// Calls back for every plain file below `root`, in path order, before it returns. Follows no link. The callback
  /// may delete the file.
  void doCheckSum(const std::filesystem::path& root, const PerFile& perFile) const;

  /// False when the file is not there or lies outside the writable area.
  bool deleteFile(const std::filesystem::path& fullPath) const;

  static bool isSuccess(int status) { return status == 200 || status == 206; }

  void poll();
  std::size_t inFlight() const { return transfers_.inFlight() + refusals_.size(); }
  void waitForProgress(std::chrono::milliseconds limit) { transfers_.waitForProgress(limit); }

 private:
  std::filesystem::path writable_;
  Log& log_;
  HttpTransfers transfers_;
  CallQueue refusals_;
};

}  // namespace tripod
