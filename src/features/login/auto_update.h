#pragma once

#include <vector>

#include "features/login/update_step.h"

namespace tripod {

class Fields;

/// The patch list has arrived, and the local files are being compared with it.
struct CheckStarted {
  static constexpr auto kMethod = "cksum";
};

struct PatchProgress {
  static constexpr auto kMethod = "update";
  /// Of the present file.
  int progress = 0;
  /// Which file of how many: "2/3".
  std::string text;
};

struct PatchStarted {
  static constexpr auto kMethod = PatchProgress::kMethod;
};

struct PatchEnded {
  static constexpr auto kMethod = PatchProgress::kMethod;
};

/// The second update step: makes the writable area agree with the login server's patch list. Patches are data only.
class AUTO_UPDATE final : public UpdateStep {
 public:
  using UpdateStep::UpdateStep;

  void getVersion() override;

 private:
  struct Entry {
    std::string filename;
    std::string cksum;
    std::string path;
    double size = 0;

    void fields(Fields& f);
  };

  void apply(const Json& list);
  /// Strikes the entries that are current off the list and deletes the files that nobody knows.
  void checkLocalFiles();
  bool strikeOff(const std::string& filename, const std::string& cksum);
  void next();
  void update(const Entry& entry);

  std::vector<Entry> list_;
  /// How many of them have been taken for download.
  std::size_t taken_ = 0;
};

}  // namespace tripod
