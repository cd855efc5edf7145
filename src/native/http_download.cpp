/*
 * Fetches URLs, saves answers below the writable folder on request, and checks or deletes files
 * there. A saved answer streams into a temporary file and takes its final name only after a
 * success status and, where a checksum is given, a match, so a failed download leaves an existing
 * file as it was. Refused downloads are answered from poll, as finished transfers are.
 */
#include "native/http_download.h"

#include <fstream>
#include <memory>

#include "native/digest.h"
#include "native/path_inside.h"

namespace tripod {
namespace fs = std::filesystem;
namespace {

/// A download under a temporary name, which is removed unless it is kept.
class PartialFile {
 public:
  // The temporary file lies beside its destination, which lets the rename stay within one folder.
  // Its random name keeps two downloads of the same file apart. If the folder cannot be made, the
  // stream does not open and the writes fail.
  explicit PartialFile(fs::path destination)
      : destination_(std::move(destination)), temporary_(destination_.parent_path() / (randomHex(8) + ".partial")) {
    std::error_code shownByTheStream;
    fs::create_directories(destination_.parent_path(), shownByTheStream);
    out_.open(temporary_, std::ios::binary);
  }
  PartialFile(const PartialFile&) = delete;
  PartialFile& operator=(const PartialFile&) = delete;
  ~PartialFile() { discard(); }

  bool write(std::string_view bytes) { return out_.write(bytes.data(), std::ssize(bytes)).good(); }

  bool keep(const std::optional<std::string>& cksum) {
    // Closing writes out what is still buffered, so the checksum covers the whole file and a
    // failed last write shows in the stream's state.
    out_.close();
    if (!out_ || (cksum && fileChecksum(temporary_) != cksum)) return false;
    std::error_code error;
    fs::rename(temporary_, destination_, error);
    return !error;
  }

  // Does no harm after a successful keep, since the rename has already taken the temporary name
  // away.
  void discard() {
    std::error_code alreadyGone;
    fs::remove(temporary_, alreadyGone);
  }

 private:
  // Must stay declared before temporary_, whose initializer reads it.
  fs::path destination_;
  fs::path temporary_;
  std::ofstream out_;
};

void saveAnswer(HttpRequest& request, const fs::path& destination, std::optional<std::string> cksum) {
  const auto file = std::make_shared<PartialFile>(destination);
  request.sink = [file](std::string_view bytes) { return file->write(bytes); };
  // Wraps the caller's onDone, which therefore has to be in the request before saveAnswer is
  // called. The sink and this callback share the file, so it lives as long as either does.
  request.onDone = [file, cksum = std::move(cksum), onDone = std::move(request.onDone)](int status, const auto&) {
    if (HttpDownload::isSuccess(status) && !file->keep(cksum)) status = HttpTransfers::kFailed;
    file->discard();
    onDone(status, "");
  };
}

}  // namespace

HttpDownload::HttpDownload(fs::path writable, Log& log, HttpLimits limits)
    : writable_(std::move(writable)), log_(log), transfers_(log, limits) {}

void HttpDownload::doGet(const std::string& url, const std::string& dir, const std::string& fileName, OnDone onDone,
                         OnProgress onProgress, bool save, std::optional<std::string> cksum) {
  HttpRequest request;
  request.url = url;
  request.onProgress = std::move(onProgress);
  request.onDone = std::move(onDone);
  if (save) {
    const auto destination = pathInside(writable_, dir + fileName);
    if (!destination) {
      log_.cclog("download refused, it would leave the writable area: {}{}", dir, fileName);
      // The callback was moved into the request above, so it is taken from there.
      refusals_.post([onDone = std::move(request.onDone)] { onDone(HttpTransfers::kFailed, ""); });
      return;
    }
    saveAnswer(request, *destination, std::move(cksum));
  }
  transfers_.start(std::move(request));
}

void HttpDownload::doCheckSum(const fs::path& root, const PerFile& perFile) const {
  for (const fs::path& file : plainFilesBelow(root)) {
    // A file that cannot be read is still reported, with an empty checksum.
    perFile(fileChecksum(file).value_or(""), file.string(), file.filename().string());
  }
}

bool HttpDownload::deleteFile(const fs::path& fullPath) const {
  // pathInside takes a path relative to the folder, so the full path is converted first. The
  // result is false for a path that it refuses and for a file that does not exist.
  const auto file = pathInside(writable_, fullPath.lexically_relative(writable_).string());
  std::error_code error;
  return file && fs::remove(*file, error);
}

void HttpDownload::poll() {
  refusals_.run(log_);
  transfers_.poll();
}

}  // namespace tripod
