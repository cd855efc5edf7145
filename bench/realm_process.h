#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace tripod {

/// `tripod-realm` with veterans, in a process of its own, so that its time and memory are not counted as the client's.
class RealmProcess {
 public:
  /// Throws std::runtime_error when it does not start.
  explicit RealmProcess(std::int64_t now);
  RealmProcess(const RealmProcess&) = delete;
  RealmProcess& operator=(const RealmProcess&) = delete;
  ~RealmProcess();

  const std::string& url() const { return url_; }

 private:
  pid_t id_ = 0;
  std::string url_;
};

}  // namespace tripod
